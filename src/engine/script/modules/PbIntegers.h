#pragma once

#include <lua.hpp>

#include <cstdint>

namespace qx {

/// The integers that pb's functions take from scripts and give back. A script may pass a number (a fraction is cut
/// towards zero), LuaJIT's `5LL` or `5ULL`, or a text led by '#': "#-123", "#0x7B".
class PbIntegers {
public:
    enum class Sign { Signed, Unsigned, Either };

    /// How 64-bit integers reach scripts; pb.option sets it. A plain number is exact up to 2^53 only.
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
