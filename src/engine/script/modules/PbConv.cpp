// The script module `pb.conv`: the wire format's conversions of numbers, one value at a time.

#include "engine/script/LuaCodec.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbWire.h"

namespace qx {
namespace {

/// Every integer is taken as 64 bits; a 32-bit conversion keeps the low ones, as C does.
std::uint64_t Bits(lua_State* L) {
    return PbIntegers::Get(L, 1);
}

std::uint32_t Low32(lua_State* L) {
    return static_cast<std::uint32_t>(Bits(L));
}

std::int32_t Int32(lua_State* L) {
    return static_cast<std::int32_t>(Low32(L));
}

/// A float or a double is a number, or a text that reads as one: a '#' text is for 64-bit integers alone.
double Real(lua_State* L) {
    if (const auto number = PbIntegers::ReadReal(L, 1))
        return *number;
    ThrowPbMismatch(L, 1, "number");
}

int Push(lua_State* L, double number) {
    lua_pushnumber(L, number);
    return 1;
}

/// The wire's bits of a value, which are unsigned.
int PushBits(lua_State* L, std::uint64_t bits) {
    PbIntegers::Push(L, bits, false);
    return 1;
}

/// An int32 goes on the wire as its 64-bit sign extension.
int EncodeInt32(lua_State* L) {
    return PushBits(L, static_cast<std::uint64_t>(std::int64_t{Int32(L)}));
}
int DecodeInt32(lua_State* L) {
    return EncodeInt32(L);
}
int EncodeUint32(lua_State* L) {
    return Push(L, Low32(L));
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
    return PushBits(L, pbwire::ZigZag64(static_cast<std::int64_t>(Bits(L))));
}
int DecodeSint64(lua_State* L) {
    PbIntegers::Push(L, static_cast<std::uint64_t>(pbwire::UnZigZag64(Bits(L))), true);
    return 1;
}
int EncodeFloat(lua_State* L) {
    return Push(L, std::bit_cast<std::uint32_t>(static_cast<float>(Real(L))));
}
int DecodeFloat(lua_State* L) {
    return Push(L, std::bit_cast<float>(Low32(L)));
}
int EncodeDouble(lua_State* L) {
    return PushBits(L, std::bit_cast<std::uint64_t>(Real(L)));
}
int DecodeDouble(lua_State* L) {
    return Push(L, std::bit_cast<double>(Bits(L)));
}

} // namespace

int OpenPbConv(lua_State* L) {
    PushPbFunctions(L, "pb.conv",
                    {{"encode_int32", PbGuarded<EncodeInt32>},
                     {"decode_int32", PbGuarded<DecodeInt32>},
                     {"encode_uint32", PbGuarded<EncodeUint32>},
                     {"decode_uint32", PbGuarded<DecodeUint32>},
                     {"encode_sint32", PbGuarded<EncodeSint32>},
                     {"decode_sint32", PbGuarded<DecodeSint32>},
                     {"encode_sint64", PbGuarded<EncodeSint64>},
                     {"decode_sint64", PbGuarded<DecodeSint64>},
                     {"encode_float", PbGuarded<EncodeFloat>},
                     {"decode_float", PbGuarded<DecodeFloat>},
                     {"encode_double", PbGuarded<EncodeDouble>},
                     {"decode_double", PbGuarded<DecodeDouble>}});
    return 1;
}

} // namespace qx
