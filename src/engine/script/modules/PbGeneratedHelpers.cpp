// The wire helpers that Lua code generated from .proto files calls, as plain functions of `pb`. Positions are 0-based
// byte offsets. Numbers come back as plain numbers, the unsigned ones up to 2^64; the decoders' 64-bit forms give
// LuaJIT's 5LL and 5ULL instead, which keep every digit.

#include "engine/script/LuaState.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbUserdata.h"
#include "engine/script/modules/PbWire.h"

#include <bit>
#include <cstring>

namespace qx {
namespace {

/// The byte buffer of new_iostring.
struct PbIoString {
    static constexpr const char* NAME = "pb.IOString";
    static constexpr std::uint64_t TAG = 0x70622E494F537472;

    std::string bytes;

    std::size_t Length() const { return bytes.size(); }
};

using PbIoStringData = PbUserdata<PbIoString>;

/// The numbers these helpers take: a number, or a text that reads as one, is cut towards zero and converted as C
/// converts it, as a signed 64-bit integer or as an unsigned one. What C leaves undefined is refused: NaN, and all
/// beyond -2^63 to 2^63 (signed) or 2^64 (unsigned). LuaJIT's 5LL and 5ULL are taken as their bits.
enum class Kind { Signed, Unsigned };

std::uint64_t Integer(lua_State* L, int index, Kind kind) {
    int isNumber = 0;
    const double number = lua_tonumberx(L, index, &isNumber); // A number, or a text that reads as one
    if (!isNumber) [[unlikely]] {
        if (const auto wide = codec::ToInteger64(L, index))
            return wide->bits;
        ThrowMismatch(L, index, "a number");
    }
    if (const auto bits = kind == Kind::Signed ? PbIntegers::FromNumber(number) : PbIntegers::FromEnumNumber(number))
        [[likely]]
        return *bits;
    throw ArgumentError("argument {}: {} lies beyond the {} 64-bit integers", index, number,
                        kind == Kind::Signed ? "signed" : "unsigned");
}

/// A real number: a number, or a text that reads as one.
inline double Real(lua_State* L, int index) {
    int isNumber = 0;
    const double number = lua_tonumberx(L, index, &isNumber);
    if (!isNumber) [[unlikely]]
        ThrowMismatch(L, index, "a number");
    return number;
}

/// A whole number at `index`, cut towards zero: a position or a count. What lies beyond +-2^62 stops there, and NaN
/// reads as -2^62, which no position or count allows.
inline std::int64_t Whole(lua_State* L, int index) {
    constexpr double LIMIT = 0x1p62;
    const double number = Real(L, index);
    if (number >= -LIMIT && number <= LIMIT) [[likely]]
        return static_cast<std::int64_t>(number);
    return static_cast<std::int64_t>(number > 0 ? LIMIT : -LIMIT);
}

void PushSigned(lua_State* L, std::uint64_t bits) {
    lua_pushnumber(L, static_cast<double>(static_cast<std::int64_t>(bits)));
}

/// What an encoder gives its writer: at most 10 bytes.
struct Encoded {
    char bytes[pbwire::MAX_VARINT_SIZE];
    std::size_t size;
};

/// (write, ...): pushes `write` and the bytes that ENCODE makes of the other arguments.
template <Encoded (*ENCODE)(lua_State*)>
int PushWrite(lua_State* L) {
    if (lua_type(L, 1) != LUA_TFUNCTION)
        ThrowMismatch(L, 1, "a function that writes");
    const Encoded encoded = ENCODE(L);
    lua_pushvalue(L, 1);
    lua_pushlstring(L, encoded.bytes, encoded.size);
    return 2;
}

/// Calls `write`, the first argument, with the bytes. The call comes once Guarded has returned, so no C++ frame stands
/// between the writer and the script, and what the writer raises reaches the script as it was raised.
template <Encoded (*ENCODE)(lua_State*)>
int Writer(lua_State* L) {
    Guarded<PushWrite<ENCODE>>(L);
    lua_call(L, 1, 0);
    return 0;
}

/// (write, n): the 32-bit and the 64-bit forms are one, since a negative number goes on the wire as its 64-bit two's
/// complement.
template <Kind KIND>
Encoded Varint(lua_State* L) {
    Encoded encoded;
    encoded.size = pbwire::WriteVarint(encoded.bytes, Integer(L, 2, KIND)) - encoded.bytes;
    return encoded;
}

struct Position {
    std::string_view bytes;
    std::size_t at;
};

/// (s, pos) at `index`: pos must point into s. A number stands for its text, as in Lua's string functions.
/// The cold path stays out of line, so that the usual one, a Lua string, inlines into each helper.
[[gnu::noinline]] void ThrowPositionOutside(std::int64_t at, std::size_t size) {
    throw ArgumentError("the position {} lies outside the {} bytes (0 to {})", at, size,
                        static_cast<std::int64_t>(size) - 1);
}

[[gnu::always_inline]] inline Position PositionAt(lua_State* L, int index) {
    std::size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    const std::string_view bytes = text ? std::string_view(text, size) : PbBytesAt(L, index);
    const double at = Real(L, index + 1); // Cut towards zero: 0.5 is 0.
    if (!(at > -1 && at < static_cast<double>(bytes.size()))) [[unlikely]]
        ThrowPositionOutside(Whole(L, index + 1), bytes.size());
    return {bytes, static_cast<std::size_t>(at)};
}

/// (s, pos): the varint there, and the position after it.
template <class Result, bool IS_WIDE>
int VarintDecoder(lua_State* L) {
    const Position position = PositionAt(L, 1);
    const char* start = position.bytes.data() + position.at;
    std::uint64_t value = 0;
    const char* after = pbwire::ReadVarint(start, position.bytes.data() + position.bytes.size(), value);
    if (!after)
        throw FormatError("the varint at {} runs past the end of the {} bytes, or past 10 bytes", position.at,
                          position.bytes.size());
    if constexpr (IS_WIDE)
        LuaCodec<Result>::Push(L, static_cast<Result>(value));
    else
        lua_pushnumber(L, static_cast<double>(static_cast<Result>(value)));
    lua_pushnumber(L, static_cast<double>(position.at + (after - start)));
    return 2;
}

/// (s, pos): the bytes of the key there, up to the first without the high bit, and the position after them.
int ReadTag(lua_State* L) {
    const Position position = PositionAt(L, 1);
    const std::string_view rest = position.bytes.substr(position.at);
    std::size_t size = 0;
    while (size < rest.size() && static_cast<std::uint8_t>(rest[size]) >= 0x80)
        ++size;
    if (size == rest.size())
        throw FormatError("the key at {} runs past the end of the {} bytes", position.at, position.bytes.size());
    lua_pushlstring(L, rest.data(), size + 1);
    lua_pushnumber(L, static_cast<double>(position.at + size + 1));
    return 2;
}

/// The character code of struct_pack and struct_unpack.
char StructFormat(lua_State* L, int index) {
    const std::int64_t code = Whole(L, index);
    switch (code) {
    case 'i':
    case 'I':
    case 'q':
    case 'Q':
    case 'f':
    case 'd':
        return static_cast<char>(code);
    default:
        throw ArgumentError("the format {} is none of the codes of i, I, q, Q, f and d", code);
    }
}

/// An int32 from a number that fits one; a 5LL keeps its low bits.
std::int32_t Int32(lua_State* L, int index) {
    if (const auto wide = codec::ToInteger64(L, index))
        return static_cast<std::int32_t>(wide->bits);
    const double number = Real(L, index);
    if (!(number > -0x1p31 - 1 && number < 0x1p31))
        throw ArgumentError("argument {}: {} lies beyond the signed 32-bit integers", index, number);
    return static_cast<std::int32_t>(number);
}

template <class Word>
Encoded Fixed(Word value) {
    static_assert(std::endian::native == std::endian::little, "the wire's byte order");
    Encoded encoded{{}, sizeof value};
    std::memcpy(encoded.bytes, &value, sizeof value);
    return encoded;
}

/// (write, format, value): 4 or 8 bytes, little-endian. An unsigned int keeps the low bits of the value.
Encoded StructPack(lua_State* L) {
    switch (StructFormat(L, 2)) {
    case 'i':
        return Fixed(Int32(L, 3));
    case 'I':
        return Fixed(static_cast<std::uint32_t>(Integer(L, 3, Kind::Signed)));
    case 'q':
        return Fixed(Integer(L, 3, Kind::Signed));
    case 'Q':
        return Fixed(Integer(L, 3, Kind::Unsigned));
    case 'f':
        return Fixed(static_cast<float>(Real(L, 3)));
    default:
        return Fixed(Real(L, 3));
    }
}

/// (format, s, pos): the value, as a plain number.
int StructUnpack(lua_State* L) {
    using pbwire::LoadFixed;
    const char format = StructFormat(L, 1);
    const Position position = PositionAt(L, 2);
    const std::size_t size = format == 'i' || format == 'I' || format == 'f' ? 4 : 8;
    if (size > position.bytes.size() - position.at)
        throw FormatError("the {} bytes at {} run past the end of the {} bytes", size, position.at,
                          position.bytes.size());
    const char* bytes = position.bytes.data() + position.at;
    switch (format) {
    case 'i':
        lua_pushnumber(L, LoadFixed<std::int32_t>(bytes));
        break;
    case 'I':
        lua_pushnumber(L, LoadFixed<std::uint32_t>(bytes));
        break;
    case 'q':
        lua_pushnumber(L, static_cast<double>(LoadFixed<std::int64_t>(bytes)));
        break;
    case 'Q':
        lua_pushnumber(L, static_cast<double>(LoadFixed<std::uint64_t>(bytes)));
        break;
    case 'f':
        lua_pushnumber(L, LoadFixed<float>(bytes));
        break;
    default:
        lua_pushnumber(L, LoadFixed<double>(bytes));
        break;
    }
    return 1;
}

/// The 32-bit forms keep the low bits of a signed 64-bit integer.
int ZigZagEncode32(lua_State* L) {
    lua_pushnumber(L, pbwire::ZigZag32(static_cast<std::int32_t>(Integer(L, 1, Kind::Signed))));
    return 1;
}
int ZigZagDecode32(lua_State* L) {
    lua_pushnumber(L, pbwire::UnZigZag32(static_cast<std::uint32_t>(Integer(L, 1, Kind::Signed))));
    return 1;
}
/// The 64-bit forms give the signed value of the bits, as a plain number.
int ZigZagEncode64(lua_State* L) {
    PushSigned(L, pbwire::ZigZag64(static_cast<std::int64_t>(Integer(L, 1, Kind::Signed))));
    return 1;
}
int ZigZagDecode64(lua_State* L) {
    PushSigned(L, static_cast<std::uint64_t>(pbwire::UnZigZag64(Integer(L, 1, Kind::Unsigned))));
    return 1;
}

/// (n): 1 to 10. A negative n takes ten bytes, signed or not.
template <Kind KIND>
int VarintSize(lua_State* L) {
    lua_pushnumber(L, pbwire::VarintSize(Integer(L, 1, KIND)));
    return 1;
}

int NewIoString(lua_State* L) {
    PbIoStringData::Push(L);
    return 1;
}

/// (io, bytes): a number is written as Lua writes it.
int IoWrite(lua_State* L) {
    PbIoString& io = PbIoStringData::Get(L, 1);
    std::size_t size = 0;
    if (const char* text = lua_tolstring(L, 2, &size))
        io.bytes.append(text, size);
    else
        io.bytes += PbBytesAt(L, 2);
    return 0;
}

/// (io, i, j): bytes i to j, counted from 1, both included.
int IoSub(lua_State* L) {
    const std::string& bytes = PbIoStringData::Get(L, 1).bytes;
    const std::int64_t first = Whole(L, 2), last = Whole(L, 3);
    if (first < 1 || last > std::ssize(bytes) || first > last)
        throw ArgumentError("the bytes {} to {} lie outside the {} there are", first, last, bytes.size());
    lua_pushlstring(L, bytes.data() + first - 1, last - first + 1);
    return 1;
}

int IoClear(lua_State* L) {
    PbIoStringData::Get(L, 1).bytes.clear();
    return 0;
}

int IoToString(lua_State* L) {
    const std::string& bytes = PbIoStringData::Get(L, 1).bytes;
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

void PublishIoString(lua_State* L) {
    PushPbFunctions(L, "pb.new_iostring",
                    {{"write", Guarded<IoWrite>}, {"sub", Guarded<IoSub>}, {"clear", Guarded<IoClear>}});
    PbIoStringData::Publish(L, -1);
    lua_pop(L, 1);
    luaL_getmetatable(L, PbIoString::NAME);
    PushNamedFunction(L, "pb.new_iostring.tostring", Guarded<IoToString>);
    RawSetField(L, -2, "__tostring");
    lua_pop(L, 1);
}

} // namespace

void AddPbWireHelpers(lua_State* L, int table) {
    SetPbFunctions(L, table, "pb",
                   {{"varint_encoder", Writer<Varint<Kind::Unsigned>>},
                    {"varint_encoder64", Writer<Varint<Kind::Unsigned>>},
                    {"signed_varint_encoder", Writer<Varint<Kind::Signed>>},
                    {"signed_varint_encoder64", Writer<Varint<Kind::Signed>>},
                    {"varint_decoder", Guarded<VarintDecoder<std::uint64_t, false>>},
                    {"varint_decoder64", Guarded<VarintDecoder<std::uint64_t, true>>},
                    {"signed_varint_decoder", Guarded<VarintDecoder<std::int64_t, false>>},
                    {"signed_varint_decoder64", Guarded<VarintDecoder<std::int64_t, true>>},
                    {"read_tag", Guarded<ReadTag>},
                    {"struct_pack", Writer<StructPack>},
                    {"struct_unpack", Guarded<StructUnpack>},
                    {"zig_zag_encode32", Guarded<ZigZagEncode32>},
                    {"zig_zag_decode32", Guarded<ZigZagDecode32>},
                    {"zig_zag_encode64", Guarded<ZigZagEncode64>},
                    {"zig_zag_decode64", Guarded<ZigZagDecode64>},
                    {"varint_size", Guarded<VarintSize<Kind::Unsigned>>},
                    {"signed_varint_size", Guarded<VarintSize<Kind::Signed>>},
                    {"new_iostring", Guarded<NewIoString>}});
    PublishIoString(L);
}

} // namespace qx
