// The wire helpers that Lua code generated from .proto files calls, as plain functions of `pb`. Positions are 0-based
// byte offsets; the 64-bit forms take and give LuaJIT's 5LL and 5ULL.

#include "engine/script/LuaState.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbUserdata.h"
#include "engine/script/modules/PbWire.h"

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

/// Calls `write`, the first argument, with the bytes.
int Write(lua_State* L, std::string_view bytes) {
    if (lua_type(L, 1) != LUA_TFUNCTION)
        ThrowMismatch(L, 1, "a function that writes");
    lua_pushvalue(L, 1);
    lua_pushlstring(L, bytes.data(), bytes.size());
    LuaState::Call(L, 1, 0);
    return 0;
}

/// The bits of any integer that fits 64 bits, signed or not.
std::uint64_t AnyInteger(lua_State* L, int index) {
    return PbIntegers::Get(L, index);
}

/// (write, n): one implementation serves the unsigned and the signed, the 32-bit and the 64-bit forms, since a negative
/// number goes on the wire as its 64-bit two's complement.
int VarintEncoder(lua_State* L) {
    std::string bytes;
    pbwire::AppendVarint(bytes, AnyInteger(L, 2));
    return Write(L, bytes);
}

struct Position {
    std::string_view bytes;
    std::size_t at;
};

/// (s, pos) at `index`: pos must point into s.
Position PositionAt(lua_State* L, int index) {
    const std::string_view bytes = PbBytesAt(L, index);
    const auto at = LuaCodec<std::int64_t>::Get(L, index + 1);
    if (at < 0 || at >= std::ssize(bytes))
        throw ArgumentError("the position {} lies outside the {} bytes (0 to {})", at, bytes.size(),
                            std::ssize(bytes) - 1);
    return {bytes, static_cast<std::size_t>(at)};
}

struct Varint {
    Position position;
    std::uint64_t value;
    std::size_t after; ///< The position after it.
};

/// Reads the varint at (s, pos).
Varint ReadVarint(lua_State* L) {
    const Position position = PositionAt(L, 1);
    const char* start = position.bytes.data() + position.at;
    std::uint64_t value = 0;
    const char* after = pbwire::ReadVarint(start, position.bytes.data() + position.bytes.size(), value);
    if (!after)
        throw FormatError("the varint at {} runs past the end of the {} bytes", position.at, position.bytes.size());
    return {position, value, position.at + (after - start)};
}

template <class Result>
int VarintDecoder(lua_State* L) {
    const Varint varint = ReadVarint(L);
    if constexpr (sizeof(Result) == 8)
        LuaCodec<Result>::Push(L, static_cast<Result>(varint.value));
    else // The low 32 bits, as a parser of the wire format takes them.
        lua_pushnumber(L, static_cast<Result>(varint.value));
    lua_pushnumber(L, static_cast<double>(varint.after));
    return 2;
}

/// (s, pos): the key's bytes, and the position after them.
int ReadTag(lua_State* L) {
    const Varint varint = ReadVarint(L);
    const std::string_view key = varint.position.bytes.substr(varint.position.at, varint.after - varint.position.at);
    lua_pushlstring(L, key.data(), key.size());
    lua_pushnumber(L, static_cast<double>(varint.after));
    return 2;
}

/// The character code of struct_pack and struct_unpack.
char StructFormat(lua_State* L, int index) {
    const auto code = LuaCodec<int>::Get(L, index);
    if (std::string_view("iIqQfd").find(static_cast<char>(code)) == std::string_view::npos || code > 127)
        throw ArgumentError("the format {} is none of the codes of i, I, q, Q, f and d", code);
    return static_cast<char>(code);
}

/// (write, format, value): 4 or 8 bytes, little-endian.
int StructPack(lua_State* L) {
    using pbwire::AppendFixed;
    std::string bytes;
    switch (StructFormat(L, 2)) {
    case 'i':
        AppendFixed(bytes, static_cast<std::uint32_t>(PbIntegers::Get(L, 3)));
        break;
    case 'I':
        AppendFixed(bytes, static_cast<std::uint32_t>(PbIntegers::Get(L, 3)));
        break;
    case 'q':
        AppendFixed(bytes, PbIntegers::Get(L, 3));
        break;
    case 'Q':
        AppendFixed(bytes, PbIntegers::Get(L, 3));
        break;
    case 'f':
        AppendFixed(bytes, static_cast<float>(LuaCodec<double>::Get(L, 3)));
        break;
    default:
        AppendFixed(bytes, LuaCodec<double>::Get(L, 3));
        break;
    }
    return Write(L, bytes);
}

/// (format, s, pos): the value.
int StructUnpack(lua_State* L) {
    using pbwire::LoadFixed;
    const char format = StructFormat(L, 1);
    const Position position = PositionAt(L, 2);
    const std::size_t size = std::string_view("iIf").find(format) != std::string_view::npos ? 4 : 8;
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
        LuaCodec<std::int64_t>::Push(L, LoadFixed<std::int64_t>(bytes));
        break;
    case 'Q':
        LuaCodec<std::uint64_t>::Push(L, LoadFixed<std::uint64_t>(bytes));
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

int ZigZagEncode32(lua_State* L) {
    lua_pushnumber(L, pbwire::ZigZag32(static_cast<std::int32_t>(PbIntegers::Get(L, 1))));
    return 1;
}
int ZigZagDecode32(lua_State* L) {
    lua_pushnumber(L, pbwire::UnZigZag32(static_cast<std::uint32_t>(PbIntegers::Get(L, 1))));
    return 1;
}
int ZigZagEncode64(lua_State* L) {
    LuaCodec<std::uint64_t>::Push(L, pbwire::ZigZag64(static_cast<std::int64_t>(PbIntegers::Get(L, 1))));
    return 1;
}
int ZigZagDecode64(lua_State* L) {
    LuaCodec<std::int64_t>::Push(L, pbwire::UnZigZag64(PbIntegers::Get(L, 1)));
    return 1;
}

/// (n): 1 to 10. A negative n takes ten bytes, signed or not.
int VarintSize(lua_State* L) {
    lua_pushnumber(L, pbwire::VarintSize(AnyInteger(L, 1)));
    return 1;
}

int NewIoString(lua_State* L) {
    PbIoStringData::Push(L);
    return 1;
}

/// (io, bytes)
int IoWrite(lua_State* L) {
    PbIoString& io = PbIoStringData::Get(L, 1);
    io.bytes += PbBytesAt(L, 2);
    return 0;
}

/// (io, i, j): bytes i to j, counted from 1, both included.
int IoSub(lua_State* L) {
    const std::string& bytes = PbIoStringData::Get(L, 1).bytes;
    const auto first = LuaCodec<std::int64_t>::Get(L, 2), last = LuaCodec<std::int64_t>::Get(L, 3);
    if (first < 1 || last > std::ssize(bytes) || first > last + 1)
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
                   {{"varint_encoder", Guarded<VarintEncoder>},
                    {"varint_encoder64", Guarded<VarintEncoder>},
                    {"signed_varint_encoder", Guarded<VarintEncoder>},
                    {"signed_varint_encoder64", Guarded<VarintEncoder>},
                    {"varint_decoder", Guarded<VarintDecoder<std::uint32_t>>},
                    {"varint_decoder64", Guarded<VarintDecoder<std::uint64_t>>},
                    {"signed_varint_decoder", Guarded<VarintDecoder<std::int32_t>>},
                    {"signed_varint_decoder64", Guarded<VarintDecoder<std::int64_t>>},
                    {"read_tag", Guarded<ReadTag>},
                    {"struct_pack", Guarded<StructPack>},
                    {"struct_unpack", Guarded<StructUnpack>},
                    {"zig_zag_encode32", Guarded<ZigZagEncode32>},
                    {"zig_zag_decode32", Guarded<ZigZagDecode32>},
                    {"zig_zag_encode64", Guarded<ZigZagEncode64>},
                    {"zig_zag_decode64", Guarded<ZigZagDecode64>},
                    {"varint_size", Guarded<VarintSize>},
                    {"signed_varint_size", Guarded<VarintSize>},
                    {"new_iostring", Guarded<NewIoString>}});
    PublishIoString(L);
}

} // namespace qx
