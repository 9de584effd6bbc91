/*
 * Builds UTF-16 text in a buffer that is kept for reuse: its size is the capacity, and m_bufferPos
 * marks where the content ends. Each append makes room, writes at that position and marks the
 * generated string as outdated; ToString renews it on demand. Numbers are formatted as narrow text
 * first and then widened. IsModified stands apart from the text and remembers the last value it
 * was given.
 */
#include "chat/library/common/StringFastBuilder.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qx {
namespace {

constexpr std::size_t ROOM_FOR_INT = 16, ROOM_FOR_WIDE_NUMBER = 32;

// Scales the number to an integer of at least seven digits, then puts the point back. 1.25 becomes
// 1250000 with 6 decimals, then "1.250000", then "1.25".
std::string FloatText(float value) {
    if (value == 0)
        return "0";
    double magnitude = std::abs(value);
    // From 2^63 on, the value would not fit the integer that llrint returns; infinity and NaN do
    // not fit either.
    if (std::isnan(magnitude) || magnitude >= 0x1p63)
        return Value(value).ToText();

    std::size_t decimals = 0;
    for (; magnitude < 1e6; ++decimals)
        magnitude *= 10;
    // The width pads small numbers with zeros, so that a digit stands before the point: 0.5 gives
    // "05000000" with 7 decimals, hence "0.5".
    std::string text = fmt::format("{:0{}}", std::llrint(magnitude), decimals + 1); // Halves go to the even neighbour.
    text.insert(text.size() - decimals, ".");
    // The point shields the zeros of the whole part: "1500000." loses only its point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return value < 0 ? "-" + text : text;
}

} // namespace

StringFastBuilder::StringFastBuilder(int initialCapacity) {
    if (initialCapacity < 0)
        throw ArgumentError("a text builder cannot have the capacity {}", initialCapacity);
    m_buffer.resize(initialCapacity);
}

StringFastBuilder& StringFastBuilder::Clear() {
    // Only the position goes back; the buffer keeps its size for the next text.
    m_bufferPos = 0;
    m_isStringGenerated = false;
    return *this;
}

void StringFastBuilder::MakeRoom(std::size_t characters) {
    // Grows by at least its own size: with 10 of 16 used, 8 more characters lead to 32. An empty
    // buffer grows to just what is asked.
    if (m_bufferPos + characters > m_buffer.size())
        m_buffer.resize(m_buffer.size() + std::max(characters, m_buffer.size()));
}

StringFastBuilder& StringFastBuilder::Append(std::u16string_view text) {
    MakeRoom(text.size());
    std::ranges::copy(text, m_buffer.data() + m_bufferPos);
    m_bufferPos += text.size();
    m_isStringGenerated = false;
    return *this;
}

StringFastBuilder& StringFastBuilder::AppendNumber(std::string_view text, std::size_t room) {
    // The room counts even for a short number: appending 7 to an empty buffer of 8 grows it to 24,
    // though one character is written.
    MakeRoom(std::max(room, text.size()));
    for (const char character : text)
        m_buffer[m_bufferPos++] = static_cast<char16_t>(character);
    m_isStringGenerated = false;
    return *this;
}

StringFastBuilder& StringFastBuilder::Append(int value) {
    return AppendNumber(fmt::format_int(value).c_str(), ROOM_FOR_INT);
}

StringFastBuilder& StringFastBuilder::Append(std::uint64_t value) {
    return AppendNumber(fmt::format_int(value).c_str(), ROOM_FOR_WIDE_NUMBER);
}

StringFastBuilder& StringFastBuilder::Append(float value) {
    return AppendNumber(FloatText(value), ROOM_FOR_WIDE_NUMBER);
}

void StringFastBuilder::SetText(std::u16string text) {
    Clear().Append(std::u16string_view(text));
    // Moved only after the buffer has its copy. The flag follows last, because Append clears it.
    m_stringGenerated = std::move(text);
    m_isStringGenerated = true;
}

StringFastBuilder& StringFastBuilder::Replace(std::u16string_view oldStr, std::u16string_view newStr) {
    if (oldStr.empty())
        throw ArgumentError("the text to replace must not be empty");
    // The result is collected apart, as the content is still being read. Inserted text is not
    // searched again, so "a" to "aa" turns "aba" into "aabaa" and ends.
    m_replacement.clear();
    std::u16string_view rest = Content();
    for (std::size_t at = rest.find(oldStr); at != rest.npos; at = rest.find(oldStr)) {
        m_replacement.append(rest.substr(0, at)).append(newStr);
        rest.remove_prefix(at + oldStr.size());
    }
    m_replacement.append(rest);
    return Clear().Append(std::u16string_view(m_replacement));
}

const std::u16string& StringFastBuilder::ToString() {
    // Copies the content only if it has changed since the last call. The reference is to a member,
    // whose text changes with a later ToString or SetText.
    if (!std::exchange(m_isStringGenerated, true))
        m_stringGenerated = Content();
    return m_stringGenerated;
}

bool StringFastBuilder::IsModified(int value) {
    // Stores the new value and compares the previous one with it. The int and the Value overloads
    // remember separately.
    return std::exchange(m_valueControlInt, value) != value;
}

bool StringFastBuilder::IsModified(const Value& value) {
    return std::exchange(m_valueControl, value) != value;
}

} // namespace qx
