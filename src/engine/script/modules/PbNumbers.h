#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// The `#` texts by which scripts give and get 64-bit integers that a Lua number cannot hold: "#123", "#-123",
/// "#0x7B" and "#-0x7B".
namespace qx::PbNumbers {

/// Up to this magnitude, 2^53, a double holds every integer.
constexpr std::uint64_t LARGEST_EXACT = std::uint64_t{1} << 53;

struct Integer {
    std::uint64_t bits;
    bool isSigned; ///< Whether the bits are those of an int64_t.

    template <class T>
    bool Fits() const {
        return isSigned ? std::in_range<T>(static_cast<std::int64_t>(bits)) : std::in_range<T>(bits);
    }
    double ToDouble() const {
        return isSigned ? static_cast<double>(static_cast<std::int64_t>(bits)) : static_cast<double>(bits);
    }
};

/// Of decimal or hexadecimal digits ("-0x7B"): a negative number is signed, any other not. Nullopt for anything but a
/// 64-bit integer.
inline std::optional<Integer> FromDigits(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative);
    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(isHex ? 2 : 0);
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, isHex ? 16 : 10);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        (isNegative && magnitude > std::uint64_t{1} << 63))
        return std::nullopt;
    return Integer{isNegative ? ~magnitude + 1 : magnitude, isNegative};
}

/// The same led by `#`.
inline std::optional<Integer> FromText(std::string_view text) {
    return text.starts_with('#') ? FromDigits(text.substr(1)) : std::nullopt;
}

/// Into `buffer`, which 24 bytes hold: "#-0x8000000000000000" is the longest.
inline std::string_view ToText(Integer number, bool isHex, char (&buffer)[24]) {
    const bool isNegative = number.isSigned && static_cast<std::int64_t>(number.bits) < 0;
    const std::uint64_t magnitude = isNegative ? ~number.bits + 1 : number.bits;
    char* p = buffer;
    *p++ = '#';
    if (isNegative)
        *p++ = '-';
    if (isHex)
        *p++ = '0', *p++ = 'x';
    p = std::to_chars(p, buffer + sizeof buffer, magnitude, isHex ? 16 : 10).ptr;
    return {buffer, static_cast<std::size_t>(p - buffer)};
}

} // namespace qx::PbNumbers
