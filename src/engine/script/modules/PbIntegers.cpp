#include "engine/script/modules/PbIntegers.h"

#include "engine/script/LuaCodec.h"
#include "engine/script/modules/PbError.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qx {
namespace {

int DigitValue(char letter) {
    if (letter >= '0' && letter <= '9')
        return letter - '0';
    letter = static_cast<char>(letter | 0x20);
    return letter >= 'a' && letter <= 'f' ? letter - 'a' + 10 : 99;
}

/// Signs and digits, wrapping beyond 64 bits. The text ends at its first zero byte, as a C string does: "\0\xFF" is 0.
std::optional<std::uint64_t> FromSignsAndDigits(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    bool isNegative = false;
    std::size_t at = 0;
    for (; at < text.size() && (text[at] == '#' || text[at] == '+' || text[at] == '-'); ++at)
        isNegative ^= text[at] == '-';
    unsigned base = 10;
    if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X")
        at += 2, base = 16;
    std::uint64_t value = 0;
    for (; at < text.size(); ++at) {
        const auto digit = static_cast<unsigned>(DigitValue(text[at]));
        if (digit >= base)
            return std::nullopt;
        value = value * base + digit;
    }
    return isNegative ? ~value + 1 : value;
}

} // namespace

std::optional<PbIntegers::Whole> PbIntegers::FromDigits(std::string_view text) {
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

std::optional<std::uint64_t> PbIntegers::FromString(lua_State* L, int index) {
    if (lua_isnumber(L, index))
        return FromNumber(lua_tonumber(L, index));
    return FromSignsAndDigits(codec::GetText(L, index));
}

std::optional<std::uint64_t> PbIntegers::Read(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNUMBER:
        return FromNumber(lua_tonumber(L, index));
    case LUA_TSTRING:
        return FromString(L, index);
    default:
        if (const auto wide = codec::ToInteger64(L, index))
            return wide->bits;
        return std::nullopt;
    }
}

std::uint64_t PbIntegers::Get(lua_State* L, int index) {
    if (const auto bits = Read(L, index)) [[likely]]
        return *bits;
    if (lua_isnumber(L, index)) // A number, or a text that reads as one ("1e400", "nan").
        throw ArgumentError("number has no integer representation");
    if (lua_type(L, index) == LUA_TSTRING)
        throw ArgumentError("integer format error: '{}'", codec::GetText(L, index));
    ThrowPbMismatch(L, index, "number/string");
}

std::optional<double> PbIntegers::ReadReal(lua_State* L, int index) {
    const int kind = lua_type(L, index);
    if (kind == LUA_TNUMBER || (kind == LUA_TSTRING && lua_isnumber(L, index)))
        return lua_tonumber(L, index);
    if (const auto wide = codec::ToInteger64(L, index))
        return wide->isSigned ? static_cast<double>(static_cast<std::int64_t>(wide->bits))
                              : static_cast<double>(wide->bits);
    return std::nullopt;
}

void PbIntegers::Push(lua_State* L, std::uint64_t bits, bool isSigned) {
    if (form == Form::Number) {
        lua_pushnumber(L, static_cast<double>(static_cast<std::int64_t>(bits)));
        return;
    }
    const bool isNegative = isSigned && static_cast<std::int64_t>(bits) < 0;
    const std::uint64_t magnitude = isNegative ? ~bits + 1 : bits;
    // What 32 bits hold, signed or not, stays a number in every form.
    const bool isNarrow = isNegative ? magnitude <= std::uint64_t{1} << 31 : magnitude <= UINT32_MAX;
    if (isNarrow) {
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
