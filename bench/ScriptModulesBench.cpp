/*
 * Compares the protobuf module of the scripts with two yardsticks. Encoding and decoding a whole
 * message is timed against cjson on the same data, and each small helper that generated code calls
 * is timed against a hand-written C function for the same job. In both cases a Lua chunk holds the
 * loop, is compiled once and is then called for each round, so compiling is not timed.
 */
#include "Ratio.h"
#include "engine/script/LuaRef.h"
#include "support/GameTest.h"

#include <cmath>
#include <cstring>

namespace qx::test {
namespace {

/// One typical push from the server: 633 bytes on the wire.
constexpr std::string_view PUSH = R"lua(
assert(pb.loadfile(SCHEMA))
push = {uid = 123456789, nick = "commander", online = true, blob = ("\1\2\3"):rep(10), items = {}, troops = {},
        stats = {gold = 1000, wood = 250, iron = 75}}
for i = 1, 10 do push.items[i] = {id = i, count = i * 1000, name = "item" .. i} end
for i = 1, 20 do push.troops[i] = {kind = i % 4, x = -i, y = i * 2, path = {1, 2, 3, 4, 5, 6}, hp = 0.5 * i} end
bytes = pb.encode("game.Push", push)
text = require("cjson").encode(push)
assert(#bytes == 633)
)lua";

/// The wire helpers that generated code calls, each written as plainly as the C API allows: what ours must match.
/// They do the same work as ours, no less: a number is refused where converting it would be undefined, and a position
/// is checked as a number before it becomes an integer.
namespace by_hand {

std::int64_t Integer(lua_State* L, int index) {
    const double number = luaL_checknumber(L, index);
    // Written as a negation so that NaN is refused as well. The limit is exclusive on both sides,
    // so -2^63 is refused too.
    if (!(std::fabs(number) < 0x1p63))
        luaL_argerror(L, index, "out of range");
    return static_cast<std::int64_t>(number);
}

// Positions count from 0. Values between -1 and 0 truncate to 0, and `size` itself is refused, so
// the result always lies inside the string; an empty string has no valid position.
std::size_t Position(lua_State* L, int index, std::size_t size) {
    const double at = luaL_checknumber(L, index);
    if (!(at > -1 && at < static_cast<double>(size)))
        luaL_argerror(L, index, "out of range");
    return static_cast<std::size_t>(at);
}

// Argument 1 is the writer function. lua_call consumes what it calls, so a copy of it is pushed
// first.
int Write(lua_State* L, const char* bytes, std::size_t size) {
    lua_pushvalue(L, 1);
    lua_pushlstring(L, bytes, size);
    lua_call(L, 1, 0);
    return 0;
}

// Seven bits go into each byte, lowest first, and the high bit says that more follow: 300 becomes
// AC 02. A negative number turns into a large unsigned one and takes all ten bytes, the most that
// 64 bits can need.
int VarintEncoder(lua_State* L) {
    char bytes[10];
    auto value = static_cast<std::uint64_t>(Integer(L, 2));
    std::size_t size = 0;
    for (; value >= 0x80; value >>= 7)
        bytes[size++] = static_cast<char>(value | 0x80);
    bytes[size++] = static_cast<char>(value);
    return Write(L, bytes, size);
}

// The format arrives as a character code, so 100 is 'd' and stores eight bytes. Any other format
// stores the low 32 bits of an integer: -1 gives FF FF FF FF. The bytes are in the order of the
// host.
int StructPack(lua_State* L) {
    const auto format = static_cast<char>(Integer(L, 2));
    char bytes[8];
    if (format == 'd') {
        const double value = luaL_checknumber(L, 3);
        std::memcpy(bytes, &value, 8);
        return Write(L, bytes, 8);
    }
    const auto word = static_cast<std::uint32_t>(Integer(L, 3));
    std::memcpy(bytes, &word, 4);
    return Write(L, bytes, 4);
}

template <class Word>
int PushFixed(lua_State* L, const char* bytes, std::size_t size, std::size_t at) {
    // Position() has made sure that `at` is below `size`, so the subtraction cannot wrap. In nine
    // bytes a double fits at position 1, where eight are left, but not at 2.
    if (sizeof(Word) > size - at)
        return luaL_error(L, "out of range");
    Word word{};
    // Copied rather than read through a cast pointer, as the position need not be aligned for the
    // type.
    std::memcpy(&word, bytes + at, sizeof(Word));
    // Lua gets a double, so 64-bit integers beyond 2^53 may be rounded.
    lua_pushnumber(L, static_cast<double>(word));
    return 1;
}

int StructUnpack(lua_State* L) {
    const auto format = static_cast<char>(Integer(L, 1));
    std::size_t size = 0;
    const char* bytes = luaL_checklstring(L, 2, &size);
    const std::size_t at = Position(L, 3, size);
    switch (format) {
    case 'i':
        return PushFixed<std::int32_t>(L, bytes, size, at);
    case 'I':
        return PushFixed<std::uint32_t>(L, bytes, size, at);
    case 'q':
        return PushFixed<std::int64_t>(L, bytes, size, at);
    case 'Q':
        return PushFixed<std::uint64_t>(L, bytes, size, at);
    case 'f':
        return PushFixed<float>(L, bytes, size, at);
    case 'd':
        return PushFixed<double>(L, bytes, size, at);
    default:
        return luaL_error(L, "bad format");
    }
}

// Returns the value and the position after it. From AC 02 the first byte gives 44, the second adds
// 2 << 7 = 256, and the results are 300 and a position two further on. The shift limit of 70
// allows ten bytes.
int VarintDecoder(lua_State* L) {
    std::size_t size = 0;
    const char* bytes = luaL_checklstring(L, 1, &size);
    std::size_t i = Position(L, 2, size);
    std::uint64_t value = 0;
    for (int shift = 0; i < size && shift < 70; shift += 7) {
        const auto byte = static_cast<std::uint8_t>(bytes[i++]);
        value |= std::uint64_t(byte & 0x7F) << shift;
        if (byte < 0x80) {
            lua_pushnumber(L, static_cast<double>(value));
            lua_pushnumber(L, static_cast<double>(i));
            return 2;
        }
    }
    // Reached when the string ends within a number, or when ten bytes in a row announce another.
    return luaL_error(L, "bad varint");
}

// Returns the tag as its raw bytes, not as a number, together with the position after it. The scan
// stops at the first byte without the high bit, which still belongs to the tag.
int ReadTag(lua_State* L) {
    std::size_t size = 0;
    const char* bytes = luaL_checklstring(L, 1, &size);
    const std::size_t at = Position(L, 2, size);
    std::size_t end = at;
    while (end < size && static_cast<std::uint8_t>(bytes[end]) >= 0x80)
        ++end;
    if (end == size)
        return luaL_error(L, "bad key");
    lua_pushlstring(L, bytes + at, end + 1 - at);
    lua_pushnumber(L, static_cast<double>(end + 1));
    return 2;
}

int ZigZagEncode32(lua_State* L) {
    const auto n = static_cast<std::int32_t>(Integer(L, 1));
    // Small magnitudes become small codes: 5 gives 10 and -5 gives 9. The left shift is done
    // unsigned because the signed one could overflow; `n >> 31` is all ones for a negative number
    // and zero otherwise.
    lua_pushnumber(L, (static_cast<std::uint32_t>(n) << 1) ^ static_cast<std::uint32_t>(n >> 31));
    return 1;
}

} // namespace by_hand

std::function<void()> Looping(const std::string& statement) {
    // The right-hand names are still the globals, read anew at each call. Holding them in locals
    // spares the 20,000 turns a global lookup for each.
    const LuaFunction loop = LuaState::LoadText(
        fmt::format("local cjson, push, bytes, text = require 'cjson', push, bytes, text for _ = 1, 20000 do {} end",
                    statement),
        "=loop");
    return [loop] { loop.Call(); };
}

} // namespace

using ScriptModulesBench = GameTest;

TEST_F(ScriptModulesBench, Pb) {
    Global("SCHEMA", QX_PUSH_SCHEMA);
    // The script reads SCHEMA, so that must be set first. It leaves `push`, `bytes` and `text` as
    // globals for the loops.
    Lua(PUSH);
    Report("pb.encode of a push / cjson.encode of its table",
           TimeRatio(Looping("pb.encode('game.Push', push)"), Looping("cjson.encode(push)")), AtMost(0.25));
    Report("pb.decode of a push / cjson.decode of its JSON",
           TimeRatio(Looping("pb.decode('game.Push', bytes)"), Looping("cjson.decode(text)")), AtMost(0.85));
}

TEST_F(ScriptModulesBench, GeneratedCodeHelpers) {
    Start();
    struct Helper {
        const char* name;
        lua_CFunction byHand;
        const char* call; ///< As generated code calls it: a writer that keeps nothing, a key and a field of a message.
    };
    for (const Helper& helper : {Helper{"varint_encoder", by_hand::VarintEncoder, "f(write, 300)"},
                                 {"struct_pack", by_hand::StructPack, "f(write, 100, 1.5)"},
                                 {"struct_unpack", by_hand::StructUnpack, "f(105, bytes, 1)"},
                                 {"varint_decoder", by_hand::VarintDecoder, "f(bytes, 0)"},
                                 {"read_tag", by_hand::ReadTag, "f(bytes, 0)"},
                                 {"zig_zag_encode32", by_hand::ZigZagEncode32, "f(-5)"}}) {
        lua_pushcfunction(LuaState::Main(), helper.byHand);
        // The same global serves each helper in turn. The chunk looks it up when it runs, so both
        // must be timed before the next turn of this loop replaces it.
        lua_setglobal(LuaState::Main(), "HAND");
        const auto loop = [&](std::string_view function) {
            // The first placeholder takes the function's name, the second the call. The function
            // is fetched into a local once per run, so the 200,000 calls measure the helper and
            // not the lookup.
            const LuaFunction body = LuaState::LoadText(
                fmt::format("local f, write, bytes = {}, function() end, '\\172\\2\\0\\0\\0\\0\\0\\0\\0' "
                            "for _ = 1, 200000 do {} end",
                            function, helper.call),
                "=loop");
            return [body] { body.Call(); };
        };
        // More rounds than the default steady the minimum, as the goal leaves no margin over the
        // hand-written version.
        Report(fmt::format("pb.{} from generated code / one bound by hand", helper.name),
               TimeRatio(loop(fmt::format("pb.{}", helper.name)), loop("HAND"), 15), AtMost(1.0));
    }
}

} // namespace qx::test
