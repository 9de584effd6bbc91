#include "engine/script/modules/PbIntegers.h"

#include "engine/script/LuaCodec.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace qx {
namespace {

using Whole = PbIntegers::Whole;

std::optional<Whole> Read(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNUMBER: {
        const double number = std::trunc(lua_tonumber(L, index));
        if (!(std::fabs(number) < 0x1p64))
            return std::nullopt;
        return Whole{static_cast<std::uint64_t>(std::fabs(number)), number < 0};
    }
    case LUA_TSTRING:
        return PbIntegers::FromText(codec::GetText(L, index));
    default:
        if (const auto wide = codec::ToInteger64(L, index))
            return Whole::Of(wide->bits, wide->isSigned);
        return std::nullopt;
    }
}

} // namespace

std::optional<Whole> PbIntegers::FromText(std::string_view text) {
    return text.starts_with('#') ? FromDigits(text.substr(1)) : std::nullopt;
}

std::optional<Whole> PbIntegers::FromDigits(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2), base = 16;
    Whole whole{0, false};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole.magnitude, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    whole.isNegative = isNegative && whole.magnitude != 0;
    return whole;
}

std::uint64_t PbIntegers::Get(lua_State* L, int index, int bits, Sign sign) {
    const auto whole = Read(L, index);
    if (!whole)
        ThrowMismatch(L, index, "an integer (a number, 5LL or a text like \"#123\")");
    const std::uint64_t largest = bits == 64 ? UINT64_MAX : (std::uint64_t{1} << bits) - 1;
    const std::uint64_t half = std::uint64_t{1} << (bits - 1);
    const bool fits = whole->isNegative ? sign != Sign::Unsigned && whole->magnitude <= half
                                        : whole->magnitude <= (sign == Sign::Signed ? half - 1 : largest);
    if (!fits)
        throw ArgumentError("argument {}: {}{} does not fit {} {}-bit integer", index, whole->isNegative ? "-" : "",
                            whole->magnitude,
                            sign == Sign::Signed     ? "a signed"
                            : sign == Sign::Unsigned ? "an unsigned"
                                                     : "a",
                            bits);
    return (whole->isNegative ? ~whole->magnitude + 1 : whole->magnitude) & largest;
}

void PbIntegers::Push(lua_State* L, std::uint64_t bits, bool isSigned) {
    const bool isNegative = isSigned && static_cast<std::int64_t>(bits) < 0;
    const std::uint64_t magnitude = isNegative ? ~bits + 1 : bits;
    // What 32 bits hold, signed or not, stays a number in every form.
    const bool isNarrow = isNegative ? magnitude <= std::uint64_t{1} << 31 : magnitude <= UINT32_MAX;
    if (form == Form::Number || isNarrow) {
        lua_pushnumber(L, isNegative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude));
        return;
    }
    std::string text = isNegative ? "#-" : "#";
    if (form == Form::HexText)
        text += "0x";
    char digits[20];
    char* end = std::to_chars(std::begin(digits), std::end(digits), magnitude, form == Form::HexText ? 16 : 10).ptr;
    std::transform(digits, end, std::back_inserter(text), [](char digit) { return std::toupper(digit); });
    lua_pushlstring(L, text.data(), text.size());
}

} // namespace qx
