#pragma once

#include <lua.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace qx {

/// The integers that pb's functions take from scripts and give back, converted as C converts them: every integer is
/// taken as 64 bits, and a narrower field keeps the low bits, so -1 in a uint32 is 0xFFFFFFFF.
///
/// A script may pass a number (a fraction is cut towards zero), LuaJIT's `5LL` or `5ULL`, a text that reads as a Lua
/// number ("12", " 0x10 ", "1e3"), or a text of signs and digits: any run of '#', '+' and '-' (each '-' turns the
/// sign), then "0x" for hex, then digits, which wrap beyond 64 bits ("#-123", "#0x7B", "--5"; "" and "#" are 0).
class PbIntegers {
public:
    /// An integer as its sign and magnitude, which may be any 64-bit one.
    struct Whole {
        std::uint64_t magnitude;
        bool isNegative;

        std::uint64_t Bits() const { return isNegative ? ~magnitude + 1 : magnitude; }
    };

    /// A declared default: "-123", "0x7B"; nothing for any other text.
    static std::optional<Whole> FromDigits(std::string_view text);

    /// The bits of a number from -2^63 up to, not including, 2^63. What lies beyond, NaN among it, has no 64-bit
    /// integer that C would give on every machine.
    static std::optional<std::uint64_t> FromNumber(double number) {
        if (number >= -0x1p63 && number < 0x1p63) [[likely]]
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(number));
        return std::nullopt;
    }

    /// An enum's number, which may lie anywhere from -2^63 up to, not including, 2^64.
    static std::optional<std::uint64_t> FromEnumNumber(double number) {
        if (number >= 0x1p63 && number < 0x1p64)
            return static_cast<std::uint64_t>(number);
        return FromNumber(number);
    }

    /// The bits of the text at `index`, as the class comment says; nothing for a text that is neither form, or a
    /// number that FromNumber refuses.
    static std::optional<std::uint64_t> FromString(lua_State* L, int index);

    /// A number, a text or a 64-bit cdata integer; nothing for anything else.
    static std::optional<std::uint64_t> Read(lua_State* L, int index);

    /// As Read, or an ArgumentError that names the argument.
    static std::uint64_t Get(lua_State* L, int index);

    /// A float or a double: a number, a text that reads as a Lua number, or a 64-bit cdata integer.
    static std::optional<double> ReadReal(lua_State* L, int index);

    /// How 64-bit integers reach scripts; pb.option sets it. A plain number is exact up to 2^53 only, and is the
    /// signed value of the bits, whatever the field's type (every bit set is -1). In the text forms an integer that
    /// 32 bits hold still comes as a number.
    enum class Form { Number, Text, HexText };
    static inline Form form = Form::Number;

    /// By `form`.
    static void Push(lua_State* L, std::uint64_t bits, bool isSigned);
};

} // namespace qx
