// The script module `pb.conv`: the wire format's conversions of numbers, one value at a time.

#include "engine/script/LuaCodec.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbWire.h"

namespace qx {
namespace {

using Sign = PbIntegers::Sign;

/// The low 32 bits of any 64-bit integer, as a parser of the wire format takes them.
std::uint32_t Low32(lua_State* L) {
    return static_cast<std::uint32_t>(PbIntegers::Get(L, 1, 64, Sign::Either));
}

std::int32_t Int32(lua_State* L) {
    return static_cast<std::int32_t>(PbIntegers::Get(L, 1, 32, Sign::Signed));
}

/// A float or a double is given as a plain number: a text is for 64-bit integers alone, and must begin with '#'.
double Real(lua_State* L) {
    if (lua_type(L, 1) != LUA_TNUMBER)
        ThrowMismatch(L, 1, "number");
    return lua_tonumber(L, 1);
}

int Push(lua_State* L, double number) {
    lua_pushnumber(L, number);
    return 1;
}

int Push64(lua_State* L, std::uint64_t bits, bool isSigned) {
    PbIntegers::Push(L, bits, isSigned);
    return 1;
}

/// An int32 goes on the wire as its 64-bit sign extension.
int EncodeInt32(lua_State* L) {
    return Push64(L, static_cast<std::uint64_t>(std::int64_t{Int32(L)}), true);
}
int DecodeInt32(lua_State* L) {
    return Push(L, static_cast<std::int32_t>(Low32(L)));
}
int EncodeUint32(lua_State* L) {
    return Push(L, static_cast<double>(PbIntegers::Get(L, 1, 32, Sign::Unsigned)));
}
int DecodeUint32(lua_State* L) {
    return Push(L, Low32(L));
}
int EncodeSint32(lua_State* L) {
    return Push(L, pbwire::ZigZag32(Int32(L)));
}
int DecodeSint32(lua_State* L) {
    return Push(L, pbwire::UnZigZag32(Low32(L)));
}
int EncodeSint64(lua_State* L) {
    const auto n = static_cast<std::int64_t>(PbIntegers::Get(L, 1, 64, Sign::Signed));
    return Push64(L, pbwire::ZigZag64(n), false);
}
int DecodeSint64(lua_State* L) {
    const auto n = static_cast<std::uint64_t>(PbIntegers::Get(L, 1, 64, Sign::Either));
    return Push64(L, static_cast<std::uint64_t>(pbwire::UnZigZag64(n)), true);
}
int EncodeFloat(lua_State* L) {
    return Push(L, std::bit_cast<std::uint32_t>(static_cast<float>(Real(L))));
}
int DecodeFloat(lua_State* L) {
    return Push(L, std::bit_cast<float>(static_cast<std::uint32_t>(PbIntegers::Get(L, 1, 32, Sign::Either))));
}
int EncodeDouble(lua_State* L) {
    return Push64(L, std::bit_cast<std::uint64_t>(Real(L)), false);
}
int DecodeDouble(lua_State* L) {
    return Push(L, std::bit_cast<double>(PbIntegers::Get(L, 1, 64, Sign::Either)));
}

} // namespace

int OpenPbConv(lua_State* L) {
    PushPbFunctions(L, "pb.conv",
                    {{"encode_int32", Guarded<EncodeInt32>},
                     {"decode_int32", Guarded<DecodeInt32>},
                     {"encode_uint32", Guarded<EncodeUint32>},
                     {"decode_uint32", Guarded<DecodeUint32>},
                     {"encode_sint32", Guarded<EncodeSint32>},
                     {"decode_sint32", Guarded<DecodeSint32>},
                     {"encode_sint64", Guarded<EncodeSint64>},
                     {"decode_sint64", Guarded<DecodeSint64>},
                     {"encode_float", Guarded<EncodeFloat>},
                     {"decode_float", Guarded<DecodeFloat>},
                     {"encode_double", Guarded<EncodeDouble>},
                     {"decode_double", Guarded<DecodeDouble>}});
    return 1;
}

} // namespace qx
