#pragma once

#include <lua.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace qx {

/// The integers that pb's functions take from scripts and give back. A script may pass a number (a fraction is cut
/// towards zero), LuaJIT's `5LL` or `5ULL`, or a text led by '#': "#-123", "#0x7B".
class PbIntegers {
public:
    enum class Sign { Signed, Unsigned, Either };

    /// An integer as its sign and magnitude, which may be any 64-bit one.
    struct Whole {
        std::uint64_t magnitude;
        bool isNegative;

        /// Of the bits of an int64_t or a uint64_t.
        static Whole Of(std::uint64_t bits, bool isSigned) {
            const bool isNegative = isSigned && static_cast<std::int64_t>(bits) < 0;
            return {isNegative ? ~bits + 1 : bits, isNegative};
        }

        template <class T>
        bool Fits() const {
            return isNegative ? std::is_signed_v<T> && magnitude <= std::uint64_t{1} << (sizeof(T) * 8 - 1)
                              : std::in_range<T>(magnitude);
        }
        std::uint64_t Bits() const { return isNegative ? ~magnitude + 1 : magnitude; }
        double ToDouble() const {
            return isNegative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
        }
    };

    /// "#-123", "#0x7B", "#-0x7b"; nothing for any other text.
    static std::optional<Whole> FromText(std::string_view text);
    /// The same without the '#', as a declared default has it.
    static std::optional<Whole> FromDigits(std::string_view text);

    /// How 64-bit integers reach scripts; pb.option sets it. A plain number is exact up to 2^53 only; in the text forms
    /// an integer that 32 bits hold still comes as a number.
    enum class Form { Number, Text, HexText };
    static inline Form form = Form::Number;

    /// The bits of an integer of `bits` bits (32 or 64) at `index`. With Sign::Either it may lie anywhere from the
    /// least signed value to the largest unsigned one. Throws an ArgumentError naming the argument when it does not
    /// fit.
    static std::uint64_t Get(lua_State* L, int index, int bits, Sign sign);

    /// By `form`.
    static void Push(lua_State* L, std::uint64_t bits, bool isSigned);
};

} // namespace qx
