#pragma once

#include "chat/library/common/StringBuilder.h"

#include <limits>

namespace qx {

/// A growable buffer of characters that makes its text once and keeps it until the next change.
class StringFastBuilder {
public:
    explicit StringFastBuilder(int initialCapacity);

    StringFastBuilder& Clear();

    StringFastBuilder& Append(std::u16string_view text);
    StringFastBuilder& Append(int value);
    StringFastBuilder& Append(std::uint64_t value);

    /// Rounded to seven significant digits, or to a whole number when that has more; no exponent below 2^63.
    StringFastBuilder& Append(float value);

    /// Any other value, by its standard text.
    StringFastBuilder& Append(const auto& value) { return Append(std::u16string_view(StandardText(value))); }

    /// Holds the standard texts of the values, one after the other, and nothing else.
    void Set(const auto&... values) { SetText((std::u16string() + ... + StandardText(values))); }

    /// Every occurrence, in one pass from the left. An empty `oldStr` is an error.
    StringFastBuilder& Replace(std::u16string_view oldStr, std::u16string_view newStr);

    const std::u16string& ToString();
    bool IsEmpty() const { return m_bufferPos == 0; }
    int Capacity() const { return static_cast<int>(m_buffer.size()); }

    /// Whether the value differs from the last one given to the same form; it is remembered for the next call.
    bool IsModified(int value);
    bool IsModified(const Value& value);

private:
    void SetText(std::u16string text);
    void MakeRoom(std::size_t characters);
    StringFastBuilder& AppendNumber(std::string_view text, std::size_t room);
    std::u16string_view Content() const { return {m_buffer.data(), m_bufferPos}; }

    std::u16string m_stringGenerated;
    bool m_isStringGenerated = false;
    std::vector<char16_t> m_buffer; ///< Its size is the capacity.
    std::size_t m_bufferPos = 0;
    std::u16string m_replacement; ///< Kept for its memory.
    Value m_valueControl;
    int m_valueControlInt = std::numeric_limits<int>::min();
};

} // namespace qx
