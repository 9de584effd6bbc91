/*
 * Converts between UTF-8, UTF-16 and UTF-32. Bytes are first assembled into units of the right
 * byte order, then turned into code points, and each code point passes through Append, which
 * writes UTF-8. UTF-8 input is repaired only when it is invalid.
 */
#include "engine/core/Unicode.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace qx {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// The unchecked append does not validate, so surrogates and values above 0x10FFFF have to be
// replaced here.
void Append(std::string& text, char32_t codePoint) {
    const bool isValid = codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
    utf8::unchecked::append(isValid ? codePoint : REPLACEMENT, std::back_inserter(text));
}

/// A last unit that is cut short becomes the replacement character.
template <class Unit>
std::basic_string<Unit> ReadUnits(ByteView bytes, bool bigEndian) {
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (std::size_t i = 0; i < units.size() * sizeof(Unit); ++i) {
        // The byte's position within its unit, counted from the low end. D8 3D in big-endian order
        // gives 0xD800 | 0x3D = 0xD83D, as does 3D D8 in little-endian order.
        const std::size_t place = bigEndian ? sizeof(Unit) - 1 - i % sizeof(Unit) : i % sizeof(Unit);
        units[i / sizeof(Unit)] |= static_cast<Unit>(std::uint32_t{bytes[i]} << 8 * place);
    }
    if (bytes.size() % sizeof(Unit) != 0)
        units += static_cast<Unit>(REPLACEMENT);
    return units;
}

std::string DecodeUtf32(ByteView bytes, bool bigEndian) {
    std::string text;
    for (const char32_t codePoint : ReadUnits<char32_t>(bytes, bigEndian))
        Append(text, codePoint);
    return text;
}

} // namespace

bool Unicode::IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::optional<std::size_t> Unicode::FindInvalidUtf8(std::string_view text) {
    const auto invalid = utf8::find_invalid(text.begin(), text.end());
    return invalid == text.end() ? std::nullopt : std::optional<std::size_t>(invalid - text.begin());
}

std::string Unicode::DecodeUtf8(ByteView bytes) {
    if (IsValidUtf8(AsText(bytes)))
        return std::string(AsText(bytes));
    // The library throws for a sequence cut short by the end of the text; a blank behind it makes it merely malformed.
    const std::string padded = std::string(AsText(bytes)) + ' ';
    std::string text;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(text));
    // The blank is no continuation byte, so it survives the repair as the last character.
    text.pop_back();
    return text;
}

std::string Unicode::DecodeUtf16(ByteView bytes, bool bigEndian) {
    return FromUtf16(ReadUnits<char16_t>(bytes, bigEndian));
}

std::string Unicode::DecodeMarked(ByteView bytes) {
    using namespace std::string_view_literals;
    const std::string_view text = AsText(bytes);
    // UTF-32 must be tested first: its little-endian mark begins with the UTF-16 one. The sv
    // suffix keeps the zero bytes, at which a plain literal would end.
    if (text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv))
        return DecodeUtf32(bytes.subspan(4), bytes[0] == 0);
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return DecodeUtf16(bytes.subspan(2), bytes[0] == 0xFE);
    return DecodeUtf8(bytes.subspan(text.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

std::u16string Unicode::ToUtf16(std::string_view text) {
    // The unchecked conversion below relies on valid input.
    const std::string valid = DecodeUtf8(AsBytes(text));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string Unicode::FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        if ((codePoint & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00)
            codePoint = 0x10000 + ((codePoint & 0x3FF) << 10) + (units[++i] & 0x3FF);
        Append(text, codePoint);
    }
    return text;
}

} // namespace qx
