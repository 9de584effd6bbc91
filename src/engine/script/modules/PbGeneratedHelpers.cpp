// The wire helpers that Lua code generated from .proto files calls, as plain functions of `pb`. Positions are 0-based
// byte offsets. Numbers come back as plain numbers, the unsigned ones up to 2^64; the decoders' 64-bit forms give
// LuaJIT's 5LL and 5ULL instead, which keep every digit.

#include "engine/core/FixedText.h"
#include "engine/script/LuaState.h"
#include "engine/script/modules/PbBytes.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbUserdata.h"
#include "engine/script/modules/PbWire.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace qx {
namespace {

/// The byte buffer of new_iostring.
struct PbIoString {
    static constexpr const char* NAME = "protobuf.IOString";
    static constexpr std::uint64_t TAG = 0x70622E494F537472;

    std::string bytes;

    std::size_t Length() const { return bytes.size(); }
};

using PbIoStringData = PbUserdata<PbIoString>;

/// The helpers fail in the classic module's words, as Lua's library words a bad argument. Each refusal is kept out of
/// line, so that the usual path of a helper is no longer than the same function bound by hand.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowNotNumber(lua_State* L, int index) {
    ThrowPbMismatch(L, index, "number");
}

/// The bytes at `index`: a Lua string, a number's text, or a pb buffer or slice.
[[gnu::cold, gnu::noinline]] std::string_view OtherBytes(lua_State* L, int index) {
    const auto bytes = PbReadableBytes(L, index);
    if (!bytes)
        ThrowPbMismatch(L, index, "string");
    return *bytes;
}

[[gnu::always_inline]] inline std::string_view BytesAt(lua_State* L, int index) {
    std::size_t size = 0;
    if (const char* text = lua_tolstring(L, index, &size)) [[likely]]
        return {text, size};
    return OtherBytes(L, index);
}

/// The number at `index`, or a text that reads as one. Only a 0, which lua_tonumber also gives for anything else, is
/// asked again whether it is one: a flag that the call writes and the caller reads back at once stalls the processor,
/// at a cost that shows in a whole message's parse.
struct Read {
    double number;
    bool isNumber;
};

[[gnu::always_inline]] inline Read ReadNumber(lua_State* L, int index) {
    const double number = lua_tonumber(L, index);
    return {number, number != 0 || lua_isnumber(L, index)};
}

/// A real number: a number, or a text that reads as one.
[[gnu::always_inline]] inline double Real(lua_State* L, int index) {
    const Read read = ReadNumber(L, index);
    if (!read.isNumber) [[unlikely]]
        ThrowNotNumber(L, index);
    return read.number;
}

/// The numbers these helpers take: a number, or a text that reads as one, is cut towards zero and converted as C
/// converts it, as a signed 64-bit integer or as an unsigned one. What C leaves undefined is refused: NaN, and all
/// beyond -2^63 to 2^63 (signed) or 2^64 (unsigned). LuaJIT's 5LL and 5ULL are taken as their bits.
enum class Kind { Signed, Unsigned };

/// What Integer leaves to the cold path: a 5LL or 5ULL, a number of 2^63 or more in size, and every refusal.
[[gnu::cold, gnu::noinline]] std::uint64_t OtherInteger(lua_State* L, int index, Kind kind, bool isNumber,
                                                        double number) {
    if (!isNumber) {
        if (const auto wide = codec::ToInteger64(L, index))
            return wide->bits;
        ThrowNotNumber(L, index);
    }
    if (const auto bits = kind == Kind::Signed ? PbIntegers::FromNumber(number) : PbIntegers::FromEnumNumber(number))
        return *bits;
    ThrowPbArgument(
        L, index,
        fmt::format("{} lies beyond the {} 64-bit integers", number, kind == Kind::Signed ? "signed" : "unsigned"));
}

[[gnu::always_inline]] inline std::uint64_t Integer(lua_State* L, int index, Kind kind) {
    const auto [number, isNumber] = ReadNumber(L, index);
    if (isNumber && std::fabs(number) < 0x1p63) [[likely]] // Both kinds take these as the signed value's bits.
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(number));
    return OtherInteger(L, index, kind, isNumber, number);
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
    const Encoded encoded = ENCODE(L);
    lua_pushvalue(L, 1);
    lua_pushlstring(L, encoded.bytes, encoded.size);
    return 2;
}

/// Calls `write`, the first argument, with the bytes; one that cannot be called fails as Lua's call of it does. The
/// call comes once the guard has returned, so no C++ frame stands between the writer and the script, and what the
/// writer raises reaches the script as it was raised.
template <Encoded (*ENCODE)(lua_State*)>
int Writer(lua_State* L) {
    PbGuarded<PushWrite<ENCODE>>(L);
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

    const char* Start() const { return bytes.data() + at; }
    std::size_t Left() const { return bytes.size() - at; }
};

[[noreturn, gnu::cold, gnu::noinline]] void ThrowPositionOutside(lua_State* L, int index, std::size_t size) {
    ThrowPbArgument(L, index,
                    fmt::format("the position {} lies outside the {} bytes, 0 to {}", Whole(L, index), size,
                                static_cast<std::int64_t>(size) - 1));
}

/// (s, pos) at `index`: pos must point into s, and is cut towards zero: 0.5 is 0. A number stands for its text, as in
/// Lua's string functions.
[[gnu::always_inline]] inline Position PositionAt(lua_State* L, int index) {
    // For the same reason as in ReadNumber, the length that lua_tolstring writes is read once the next call has
    // returned, and the flag that lua_tonumberx writes only for a 0, which then needs no second call.
    std::size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    int isNumber = 0;
    const double at = lua_tonumberx(L, index + 1, &isNumber);
    const std::string_view bytes = text ? std::string_view(text, size) : OtherBytes(L, index);
    if (!(at > -1 && at < static_cast<double>(static_cast<std::int64_t>(bytes.size()))) || (at == 0 && !isNumber))
        [[unlikely]] {
        if (!isNumber)
            ThrowNotNumber(L, index + 1);
        ThrowPositionOutside(L, index + 1, bytes.size());
    }
    return {bytes, static_cast<std::size_t>(static_cast<std::int64_t>(at))};
}

inline void PushPosition(lua_State* L, std::ptrdiff_t at) {
    lua_pushnumber(L, static_cast<double>(at));
}

/// `what` at the position runs past the end of the bytes at `index`, or past `limit` bytes.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowPastTheEnd(lua_State* L, int index, const char* what, std::size_t at,
                                                            std::size_t size, const char* limit = "") {
    ThrowPbArgument(L, index, fmt::format("the {} at {} runs past the end of the {} bytes{}", what, at, size, limit));
}

/// (s, pos): the varint there, and the position after it.
template <class Result, bool IS_WIDE>
int VarintDecoder(lua_State* L) {
    const Position position = PositionAt(L, 1);
    std::uint64_t value = 0;
    const char* after = pbwire::ReadVarint(position.Start(), position.Start() + position.Left(), value);
    if (!after) [[unlikely]]
        ThrowPastTheEnd(L, 1, "varint", position.at, position.bytes.size(), ", or past 10 bytes");
    if constexpr (IS_WIDE)
        LuaCodec<Result>::Push(L, static_cast<Result>(value));
    else
        lua_pushnumber(L, static_cast<double>(static_cast<Result>(value)));
    PushPosition(L, after - position.bytes.data());
    return 2;
}

/// (s, pos): the bytes of the key there, up to the first without the high bit, and the position after them.
int ReadTag(lua_State* L) {
    const Position position = PositionAt(L, 1);
    const std::string_view rest = position.bytes.substr(position.at);
    std::size_t size = 0;
    while (size < rest.size() && static_cast<std::uint8_t>(rest[size]) >= 0x80)
        ++size;
    if (size == rest.size()) [[unlikely]]
        ThrowPastTheEnd(L, 1, "key", position.at, position.bytes.size());
    lua_pushlstring(L, rest.data(), size + 1);
    PushPosition(L, rest.data() + size + 1 - position.bytes.data());
    return 2;
}

/// The classic module's words, which name neither the code nor the argument.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowUnknownFormat() {
    throw ArgumentError(FixedText("Unknown, format"));
}

/// The character code of struct_pack and struct_unpack.
[[gnu::always_inline]] inline char StructFormat(lua_State* L, int index) {
    const double code = Real(L, index);
    switch (code >= 0 && code < 128 ? static_cast<int>(code) : 0) {
    case 'i':
    case 'I':
    case 'q':
    case 'Q':
    case 'f':
    case 'd':
        return static_cast<char>(code);
    default:
        ThrowUnknownFormat();
    }
}

[[noreturn, gnu::cold, gnu::noinline]] void ThrowBeyondInt32(lua_State* L, int index, double number) {
    ThrowPbArgument(L, index, fmt::format("{} lies beyond the signed 32-bit integers", number));
}

/// An int32 from a number that fits one; a 5LL keeps its low bits.
std::int32_t Int32(lua_State* L, int index) {
    const auto [number, isNumber] = ReadNumber(L, index);
    if (isNumber && number > -0x1p31 - 1 && number < 0x1p31) [[likely]]
        return static_cast<std::int32_t>(number);
    if (isNumber)
        ThrowBeyondInt32(L, index, number);
    return static_cast<std::int32_t>(OtherInteger(L, index, Kind::Signed, false, 0));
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

/// Pushes the Word at the position as a plain number.
template <class Word>
int PushFixed(lua_State* L, const Position& position) {
    if (sizeof(Word) > position.Left()) [[unlikely]]
        ThrowPastTheEnd(L, 2, sizeof(Word) == 4 ? "4-byte value" : "8-byte value", position.at, position.bytes.size());
    lua_pushnumber(L, static_cast<double>(pbwire::LoadFixed<Word>(position.Start())));
    return 1;
}

/// (format, s, pos): the value, as a plain number.
int StructUnpack(lua_State* L) {
    const char format = StructFormat(L, 1);
    const Position position = PositionAt(L, 2);
    switch (format) {
    case 'i':
        return PushFixed<std::int32_t>(L, position);
    case 'I':
        return PushFixed<std::uint32_t>(L, position);
    case 'q':
        return PushFixed<std::int64_t>(L, position);
    case 'Q':
        return PushFixed<std::uint64_t>(L, position);
    case 'f':
        return PushFixed<float>(L, position);
    default:
        return PushFixed<double>(L, position);
    }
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
    io.bytes += BytesAt(L, 2);
    return 0;
}

/// (io, i, j): bytes i to j, counted from 1, both included.
int IoSub(lua_State* L) {
    const std::string& bytes = PbIoStringData::Get(L, 1).bytes;
    const std::int64_t first = Whole(L, 2), last = Whole(L, 3);
    if (first < 1 || last > std::ssize(bytes) || first > last)
        throw ArgumentError(FixedText("Out of range")); // The classic module's words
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
                    {{"write", PbGuarded<IoWrite>}, {"sub", PbGuarded<IoSub>}, {"clear", PbGuarded<IoClear>}});
    PbIoStringData::Publish(L, -1);
    lua_pop(L, 1);
    luaL_getmetatable(L, PbIoString::NAME);
    PushNamedFunction(L, "pb.new_iostring.tostring", PbGuarded<IoToString>);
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
                    {"varint_decoder", PbGuarded<VarintDecoder<std::uint64_t, false>>},
                    {"varint_decoder64", PbGuarded<VarintDecoder<std::uint64_t, true>>},
                    {"signed_varint_decoder", PbGuarded<VarintDecoder<std::int64_t, false>>},
                    {"signed_varint_decoder64", PbGuarded<VarintDecoder<std::int64_t, true>>},
                    {"read_tag", PbGuarded<ReadTag>},
                    {"struct_pack", Writer<StructPack>},
                    {"struct_unpack", PbGuarded<StructUnpack>},
                    {"zig_zag_encode32", PbGuarded<ZigZagEncode32>},
                    {"zig_zag_decode32", PbGuarded<ZigZagDecode32>},
                    {"zig_zag_encode64", PbGuarded<ZigZagEncode64>},
                    {"zig_zag_decode64", PbGuarded<ZigZagDecode64>},
                    {"varint_size", PbGuarded<VarintSize<Kind::Unsigned>>},
                    {"signed_varint_size", PbGuarded<VarintSize<Kind::Signed>>},
                    {"new_iostring", PbGuarded<NewIoString>}});
    PublishIoString(L);
}

} // namespace qx
