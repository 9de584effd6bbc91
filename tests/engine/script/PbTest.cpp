/*
 * Checks the Lua module pb against protoc and against bytes and messages spelled out by hand. The
 * fixture writes two schemas into a temporary folder, lets protoc compile them into one descriptor
 * set and loads that into pb; the Lua chunks then encode, decode and compare through equal and
 * fails. Every test but the one on loose descriptor sets starts with that load. Types, hooks and
 * options live in pb's current state, so within a chunk each step builds on what the steps before
 * it set, and reordering them changes the expected results.
 */
#include "support/GameTest.h"

#include <fmt/format.h>

namespace qx::test {
namespace {

// The proto2 half of the schemas. Chunks spell out keys by hand as number * 8 + wire type, so a
// changed field number or type breaks them: i32 is 5 * 8 + 0 = 40, and inner is 19 * 8 + 2 = 154,
// which as a varint takes the two bytes 154 and 1. GREEN and VERDE share the number 1, so scripts
// may write either, but decoding gives VERDE. The repeated fields loose and tight differ only in
// packing and integer type, which lets one test compare both forms. The two extensions count among
// the 23 fields of t.Scalars.
constexpr std::string_view SCHEMA = R"(syntax = "proto2"; package t;
enum Color { option allow_alias = true; RED = 0; GREEN = 1; VERDE = 1; BLUE = -1; }
message Scalars {
    optional double d = 1; optional float f = 2; optional int64 i64 = 3; optional uint64 u64 = 4;
    optional int32 i32 = 5; optional fixed64 fx64 = 6; optional fixed32 fx32 = 7; optional bool b = 8;
    optional string s = 9; optional bytes by = 12; optional uint32 u32 = 13; optional Color color = 14;
    optional sfixed32 sf32 = 15; optional sfixed64 sf64 = 16; optional sint32 si32 = 17; optional sint64 si64 = 18;
    optional Scalars inner = 19; optional group Bag = 20 { optional int32 x = 21; }
    repeated int32 loose = 22; repeated sint64 tight = 23 [packed = true]; repeated Scalars list = 24;
    extensions 100 to 200;
}
extend Scalars { optional string note = 100; repeated Color tints = 101; }
message Defaults {
    required int32 n = 1 [default = -7]; optional string s = 2 [default = "hi"]; optional bytes b = 3 [default = "\001\377"];
    optional Color c = 4 [default = BLUE]; optional double d = 5 [default = -inf]; optional bool on = 6 [default = true];
    optional uint64 big = 7 [default = 18446744073709551615]; optional Scalars m = 8; repeated int32 r = 9;
    optional Color alias = 10 [default = GREEN];
}
)";

// The proto3 half, in the same package, where enumeration values share one scope, so Color3 needs
// names that Color does not use. The optional field maybe gets a synthetic oneof from protoc,
// which is why decoded tables hold _maybe = "maybe" beside the value. Each map becomes a nested
// entry type, such as t.Three.CountsEntry, with the key as field 1 and the value as field 2. The
// map kids leads back to Three and so gives the nesting tests a chain through map entries. In
// Order the plain optional field stands before the real oneof to show how their indexes come out.
constexpr std::string_view SCHEMA3 = R"(syntax = "proto3"; package t;
enum Color3 { ZERO = 0; ONE = 1; }
message Three {
    message Leaf { bool on = 1; }
    int32 n = 1; repeated int32 packed = 2; repeated string names = 3; map<string, int64> counts = 4;
    map<int32, Three> kids = 5; oneof pick { string word = 6; Leaf leaf = 7; } optional int32 maybe = 8;
    Color3 color = 9; repeated Color3 colors = 10; double x = 11; bytes raw = 12;
}
message Order { optional int32 first = 1; oneof side { int32 left = 2; } }
)";

} // namespace

// Shares one folder between three parties: C++ writes schemas and texts into it, protoc runs
// inside it, and Lua opens the results through its global TEMP. Both names must therefore lead to
// the same directory. The helpers only prepare files and types; the checks on pb are in the tests.
class PbTest : public GameTest {
protected:
    // The arguments reach the shell as they are, so callers can use redirections. The folder is
    // passed as $0 instead of being pasted into the command, which keeps a path with spaces in one
    // piece, and && keeps protoc from running elsewhere when cd fails. ASSERT_EQ leaves only this
    // function: after a failure the calling test goes on, and the protoc output printed here
    // explains the later mismatches.
    void Protoc(const std::string& arguments) {
        const auto result = Process::Run({"sh", "-c", "cd \"$0\" && protoc " + arguments, folder.Path("")});
        ASSERT_EQ(result.status, 0) << arguments << "\n" << result.output;
    }

    /// The test's two files, loaded.
    void LoadSchema() {
        // Both files must exist before protoc runs, and they stay in the folder because Encoded
        // has protoc read them again.
        folder.Write("t.proto", SCHEMA);
        folder.Write("t3.proto", SCHEMA3);
        // One descriptor set holds both files, so a single load brings in the proto2 and the
        // proto3 types together. Tests that clear types or switch to a new state load t.pb again
        // from Lua without another run of protoc.
        Protoc("t.proto t3.proto -o t.pb");
        // The first assertion shows that the global pb is the very table that require gives. On
        // success pb.loadfile returns true and the position after the last byte read, so a set of
        // 100 bytes gives 101; a smaller number would mean that loading stopped early.
        Lua(R"(assert(require "pb" == pb) equal({pb.loadfile(TEMP .. "/t.pb")}, {true, #io.open(TEMP .. "/t.pb"):read("*a") + 1}))");
    }

    /// What protoc writes for the message of that type in text format.
    void Encoded(const std::string& file, const std::string& type, const std::string& text) {
        folder.Write(file + ".txt", text);
        // The type may come from either schema, so protoc gets both. With --deterministic_output
        // it writes map entries in the order of their keys; without it the bytes of a map could
        // differ from run to run and could not be compared with what pb writes under encode_order.
        Protoc(fmt::format("t.proto t3.proto --encode={} --deterministic_output <{}.txt >{}.bin", type, file, file));
    }
};

// Every case is decoded from protoc's bytes and encoded back to the same bytes.
TEST_F(PbTest, AgreesWithProtocInBothDirections) {
    // This also leaves the two .proto files in the folder, which Encoded needs below.
    LoadSchema();
    // Each case gives one message twice: in protobuf's text format for protoc, and as Lua source
    // for the table that decoding must give and encoding must accept. Integers that a double
    // cannot hold are written as text after a "#", such as -9007199254740993, which is -(2^53 +
    // 1). The proto3 tables also list zeros that the bytes lack, such as n = 0: decoding fills
    // them in and encoding leaves them out, so the bytes still agree. Zeros that protoc does write
    // are there on purpose: maybe has presence, and -0.0 is not the default 0.
    const struct {
        const char* type;
        const char* text;
        const char* table;
    } CASES[] = {
        {"t.Scalars",
         R"(d: 0.5 f: -1.5 i64: -9007199254740993 u64: 18446744073709551615 i32: -2 fx64: 1 fx32: 4294967295 b: true
            s: "é" by: "\000\377" u32: 4294967295 color: VERDE sf32: -3 sf64: -4 si32: -2147483648
            si64: -9223372036854775808)",
         R"({d = 0.5, f = -1.5, i64 = "#-9007199254740993", u64 = "#18446744073709551615", i32 = -2, fx64 = 1,
            fx32 = 4294967295, b = true, s = "é", by = "\0\255", u32 = 4294967295, color = "VERDE", sf32 = -3, sf64 = -4,
            si32 = -2147483648, si64 = "#-9223372036854775808"})"},
        {"t.Scalars", R"(inner { i32: 1 inner { s: "deep" } } Bag { x: 5 } loose: 1 loose: -1 tight: [-1, 300]
            list { b: false } list { })",
         R"({inner = {i32 = 1, inner = {s = "deep"}}, bag = {x = 5}, loose = {1, -1}, tight = {-1, 300},
            list = {{b = false}, {}}})"},
        {"t.Scalars", R"(i32: 0 [t.note]: "ext" [t.tints]: GREEN [t.tints]: BLUE)",
         R"({i32 = 0, note = "ext", tints = {"VERDE", "BLUE"}})"},
        {"t.Three",
         R"(packed: [1, 2, 300] names: "a" names: "" counts { key: "x" value: -1 } counts { key: "y" value: 2 }
            kids { key: 3 value { n: 4 } } word: "w" maybe: 0 color: 7 colors: [1, 7] x: -0.0)",
         R"({n = 0, packed = {1, 2, 300}, names = {"a", ""}, counts = {x = -1, y = 2},
            kids = {[3] = {n = 4, color = "ZERO", x = 0, raw = "", packed = {}, names = {}, counts = {}, kids = {},
            colors = {}}}, pick = "word", word = "w", _maybe = "maybe", maybe = 0, color = 7, colors = {"ONE", 7},
            x = NEGATIVE_ZERO, raw = ""})"},
        {"t.Three", R"(leaf { on: false } n: -1 raw: "\001")",
         R"({n = -1, pick = "leaf", leaf = {on = false}, color = "ZERO", x = 0, raw = "\1", packed = {}, names = {},
            counts = {}, kids = {}, colors = {}})"},
    };
    // Builds the source of a Lua chunk that returns the list of cases, so that the expected tables
    // can be written as plain Lua above.
    std::string cases = "return {";
    for (std::size_t i = 0; i < std::size(CASES); ++i) {
        // The index names the files, so case 0 goes through case0.txt to case0.bin, and the entry
        // added below must name that same file.
        Encoded(fmt::format("case{}", i), CASES[i].type, CASES[i].text);
        // The first entry starts as {"t.Scalars", "case0.bin", {d = 0.5 and so on. Doubled braces
        // are fmt's way to print a single one, and the table's text is inserted without quotes so
        // that Lua reads it as a table.
        cases += fmt::format("{{\"{}\", \"case{}.bin\", {}}},\n", CASES[i].type, i, CASES[i].table);
    }
    // CASES is only text until the chunk below runs it through loadstring. The name NEGATIVE_ZERO
    // inside it is looked up at that moment, so that global has to be set before the chunk starts,
    // but not before this line.
    Global("CASES", cases + "}");
    // 32-bit ARM's LuaJIT holds whole numbers as integers: a literal -0.0 reads as 0, a pushed value keeps its sign.
    Global("NEGATIVE_ZERO", -0.0);
    // Both options are needed for exact agreement: int64_as_string keeps 64-bit values that a
    // number would round, and encode_order sorts map entries the way protoc's bytes have them.
    // Decoding and encoding are each compared with protoc first; the round trip after that only
    // adds that a type name with a leading dot means the same type. Without the first two
    // comparisons, a mistake made alike in both directions would go unnoticed. The local named
    // table hides Lua's library of that name inside the loop.
    Lua(R"(
        pb.option "int64_as_string"
        pb.option "encode_order"
        for _, case in ipairs(assert(loadstring(CASES))()) do
            local type, file, table = unpack(case)
            local theirs = io.open(TEMP .. "/" .. file, "rb"):read("*a")
            equal(pb.decode(type, theirs), table)
            equal(pb.encode(type, table), theirs)
            equal(pb.decode(type, pb.encode("." .. type, table)), table)
        end
    )");
}

// Options stay set until another one replaces them, so the rows of both loops build on each other.
// In the second loop the row with decode_default_array still runs under the use_default_values of
// the row before, and the next one, which turns default values off, still gets empty arrays. The
// first row of the first loop sets nothing and so checks the starting options. New rows belong
// where the options left by earlier ones are the ones they expect.
TEST_F(PbTest, FollowsItsOptions) {
    LoadSchema();
    // The value -(2^53 + 1) in wide tells the integer forms apart: as a number it rounds to -2^53,
    // as text it stays exact. Text starts just outside 32 bits: 2^32 - 1 and -2^31 come as
    // numbers, 2^32 and -2^31 - 1 as "#4294967296" and "#-2147483649". With the metatable option
    // an absent field is missing from the table itself, hence rawget, but still reads as its
    // default through __index. In the bytes, 186 1 0 is the key of tight, 23 * 8 + 2, with length
    // 0, and 89 is the key of the double x.
    Lua(R"(
        local wide = pb.encode("t.Scalars", {i64 = "#-9007199254740993", u64 = "#0x20000000000000", color = "BLUE"})
        for _, row in ipairs{
            {{}, {i64 = -9007199254740992, u64 = 2^53, color = "BLUE"}},
            {{"int64_as_string"}, {i64 = "#-9007199254740993", u64 = "#9007199254740992", color = "BLUE"}},
            {{"int64_as_hexstring", "enum_as_value"},
             {i64 = "#-0x20000000000001", u64 = "#0x20000000000000", color = "#0xFFFFFFFFFFFFFFFF"}},
            {{"int64_as_number", "enum_as_name"}, {i64 = -9007199254740992, u64 = 2^53, color = "BLUE"}},
        } do
            for _, option in ipairs(row[1]) do pb.option(option) end
            equal(pb.decode("t.Scalars", wide), row[2])
        end
        -- What 32 bits hold stays a number in every form.
        pb.option "int64_as_string"
        equal(pb.decode("t.Scalars", pb.encode("t.Scalars", {i64 = -2^31, u64 = 2^32 - 1, fx64 = 2^32, sf64 = -2^31 - 1})),
              {i64 = -2^31, u64 = 2^32 - 1, fx64 = "#4294967296", sf64 = "#-2147483649"})
        pb.option "int64_as_number"

        local proto3 = {n = 0, color = "ZERO", x = 0, raw = "", packed = {}, names = {}, counts = {}, kids = {}, colors = {}}
        -- A bytes default stays as the descriptor escapes it, and a uint64's is held at 2^63 - 1.
        local proto2 = {n = -7, s = "hi", b = "\\001\\377", c = "BLUE", d = -math.huge, on = true, big = 2^63 - 1,
                        alias = "GREEN"}
        for _, row in ipairs{
            {{"auto_default_values"}, {}, proto3},
            {{"no_default_values"}, {}, {}},
            {{"use_default_values"}, proto2, proto3},
            {{"decode_default_array"}, (function() local t = {r = {}} for k, v in pairs(proto2) do t[k] = v end return t end)(),
             {n = 0, color = "ZERO", x = 0, raw = "", packed = {}, names = {}, counts = {}, kids = {}, colors = {}}},
            {{"no_default_values"}, {r = {}}, {packed = {}, names = {}, counts = {}, kids = {}, colors = {}}},
            {{"no_decode_default_array", "auto_default_values", "decode_default_message"}, {m = {bag = {}}}, proto3},
        } do
            for _, option in ipairs(row[1]) do pb.option(option) end
            equal({pb.decode("t.Defaults", ""), pb.decode("t.Three")}, {row[2], row[3]})
        end
        -- A message's table of defaults holds no table of its own type, and in proto2 only the declared defaults.
        pb.option "use_default_values"
        local m = pb.decode("t.Defaults", "").m
        equal({m.i32, m.color, m.inner, m.bag}, {nil, nil, nil, {}})
        pb.option "no_decode_default_message"

        pb.option "use_default_metatable"
        pb.option "decode_default_array"
        local decoded = pb.decode("t.Defaults", "\8\1")
        equal({rawget(decoded, "s"), decoded.s, decoded.n, rawget(decoded, "r")}, {nil, "hi", 1, {}})
        equal(getmetatable(decoded).__index, pb.defaults("t.Defaults"))
        pb.option "auto_default_values"
        pb.option "no_decode_default_array"

        local array, map = {}, {}
        equal({pb.defaults("*array", array), pb.defaults("*map", map)}, {})
        local three = pb.decode("t.Three", pb.encode("t.Three", {packed = {1}, counts = {a = 1}}))
        equal({getmetatable(three.packed), getmetatable(three.counts)}, {array, map})
        equal(pb.defaults("*array", nil), array)
        equal(getmetatable(pb.decode("t.Three", "\18\1\1").packed), nil)

        -- An empty packed field is written in proto2 only, or with encode_default_values.
        equal({pb.encode("t.Three", {n = 0, x = 0, packed = {}}), pb.encode("t.Scalars", {tight = {}})}, {"", "\186\1\0"})
        pb.option "encode_default_values"
        equal(pb.encode("t.Three", {n = 0, x = 0, packed = {}}), "\8\0\18\0\89" .. ("\0"):rep(8))
        pb.option "no_encode_default_values"

        -- Fields go by number, map entries by key only with encode_order.
        local counts = {} for i = 1, 50 do counts["k" .. i] = i end
        local sorted = {} for i = 1, 50 do sorted[i] = "k" .. i end table.sort(sorted)
        pb.option "encode_order"
        local entries = {}
        for i, key in ipairs(sorted) do entries[i] = pb.encode("t.Three", {counts = {[key] = counts[key]}}) end
        equal(pb.encode("t.Three", {counts = counts}), table.concat(entries))
        -- It also reads a message's fields as scripts do, so a proxy is written; what its __index raises comes back.
        local real = {n = 5, leaf = setmetatable({}, {__index = function(_, key) return key == "on" end})}
        local proxy = setmetatable({}, {__index = real})
        equal(pb.decode("t.Three", pb.encode("t.Three", proxy)), pb.decode("t.Three", pb.encode("t.Three",
              {n = 5, leaf = {on = true}})))
        local raised = {}
        equal({pcall(pb.encode, "t.Three", setmetatable({}, {__index = function() error(raised) end}))}, {false, raised})
        pb.option "no_encode_order"
        equal(pb.encode("t.Three", proxy), "")
        equal(pb.decode("t.Three", pb.encode("t.Three", {counts = counts})).counts, counts)
    )");
}

// Items are read raw from index 1 up to the first nil, whatever the length operator or a metatable
// says. That gives one answer for tables with holes, where Lua may report any border: late has 1
// to 3 and 5 to 7 left, its length may come out as 7, and still only 1, 2 and 3 are written. A
// table whose items exist only through __index and __len therefore counts as empty.
TEST_F(PbTest, ArraysEndAtTheirFirstNil) {
    LoadSchema();
    // The call none() gives no value, and in the middle of a table constructor that becomes nil,
    // so the list starts with a hole and nothing is written. Decoding into an existing table works
    // from the border instead. For loose, 9 fills index 2, which moves the border to 3, so 10
    // lands at 4 and the old 3 survives. For tight, the border is found once: 11 goes to index 2
    // and 12 to index 3, over the old 7.
    Lua(R"lua(
        local function none() end
        local gone = {{i32 = 1}, {i32 = 2}, {i32 = 3}}
        gone[2] = nil
        local late = {1, 2, 3, 4, 5, 6, 7, 8}
        late[8], late[4] = nil, nil -- A border that the length may find at 7.
        for _, row in ipairs{
            {{list = gone}, {list = {{i32 = 1}}}},
            {{list = {none(), {i32 = 2}}}, {}},
            {{loose = late, tight = late}, {loose = {1, 2, 3}, tight = {1, 2, 3}}},
            {{loose = setmetatable({}, {__index = function(_, i) return i end, __len = function() return 3 end})}, {}},
        } do
            equal(pb.decode("t.Scalars", pb.encode("t.Scalars", row[1])), row[2])
        end
        equal(pb.encode("t.Three", {packed = {none(), 5}}), "")

        -- Decoding into a table with holes: each loose item goes after the border, a packed run after the first one's.
        local into = {loose = {1, nil, 3}, tight = {5, nil, 7}}
        pb.decode("t.Scalars", pb.encode("t.Scalars", {loose = {9, 10}, tight = {11, 12}}), into)
        equal(into, {loose = {1, 9, 3, 10}, tight = {5, 11, 12}})
    )lua");
}

// Fixes both ends of the nesting limits. Messages must work at 4500 levels and fail at 6000;
// messages inside map entries must work at 2000 and fail at 3000. The failure has to be an
// ordinary Lua error, for a table that contains itself as well, since recursion without a bound
// would run out of stack. The last check decodes a shallow message after all these errors, which
// would fail if an aborted walk left its depth counted.
TEST_F(PbTest, NestsThousandsDeep) {
    LoadSchema();
    // The raw string ends with its own word because the messages contain a parenthesis followed by
    // a quote, which would close a plain one. Depth is counted in a loop, so the test needs no
    // deep recursion itself. The bytes that are too deep are put together from the inside out, as
    // pb.encode refuses such tables: each pass puts a key and a length before what exists so far.
    // For maps each pass adds two layers, the entry with key 7 (8 7) and its value (18), then the
    // field kids (42). The helper varint turns 300 into 172 and 2.
    Lua(R"lua(
        local function varint(n)
            local s = ""
            repeat local b = n % 128 n = (n - b) / 128 s = s .. string.char(n > 0 and b + 128 or b) until n == 0
            return s
        end
        local function chain(levels) local t = {i32 = 1} for _ = 1, levels do t = {inner = t} end return t end
        local function tree(levels) local t = {n = 1} for _ = 1, levels do t = {kids = {[7] = t}} end return t end
        local function depth(t, step) local d = 0 while step(t) do t, d = step(t), d + 1 end return d end
        local inner = function(t) return t.inner end
        local kid = function(t) return t.kids[7] end
        equal(depth(pb.decode("t.Scalars", pb.encode("t.Scalars", chain(4500))), inner), 4500)
        equal(depth(pb.decode("t.Three", pb.encode("t.Three", tree(2000))), kid), 2000)

        -- Beyond, a clear error: of tables that hold themselves or nest too deep, and of bytes.
        local loop = {}
        loop.inner = loop
        for _, tables in ipairs{{"t.Scalars", loop}, {"t.Scalars", chain(6000)}, {"t.Three", tree(3000)}} do
            fails("stack overflow (message too many levels)", pb.encode, tables[1], tables[2])
        end
        local plain, maps = "\40\1", "\8\1"
        for _ = 1, 6000 do plain = "\154\1" .. varint(#plain) .. plain end
        for _ = 1, 3000 do
            local entry = "\8\7\18" .. varint(#maps) .. maps
            maps = "\42" .. varint(#entry) .. entry
        end
        fails("stack overflow (too many levels)", pb.decode, "t.Scalars", plain)
        fails("stack overflow (too many levels)", pb.decode, "t.Three", maps)
        -- And the walk after it starts afresh.
        equal(pb.decode("t.Scalars", pb.encode("t.Scalars", chain(3))).inner.inner.inner, {i32 = 1})
    )lua");
}

// Looks types up by name, with or without the leading dot, and by walking. What does not exist
// gives no values and no error, so those rows expect an empty table. The list from pb.types() is
// compared in order, sorted by full name, and includes the entry types that maps bring along and
// the group's type Bag; a new type in either schema has to be added at its sorted place.
TEST_F(PbTest, DescribesItsTypes) {
    LoadSchema();
    // pb.field returns name, number, type, default and label, and for a member of a oneof also
    // that oneof's name and index. Numbers keep their low 32 bits, so 2^32 + 6 finds field 6, and
    // for t.Color 2^32 + 1 gives VERDE while 2^40 gives RED, the value 0. A text that reads as a
    // number is returned as that number even when no value has it, as "7" shows, whereas the
    // number 5 finds nothing. The table of defaults refers to itself through __index, so that
    // entry is removed before the comparison with a plain table.
    Lua(R"(
        equal({pb.type("t.Three.CountsEntry")}, {".t.Three.CountsEntry", "CountsEntry", "map"})
        equal({pb.type(".t.Color")}, {".t.Color", "Color", "enum"})
        equal({pb.type("t.Nope")}, {})
        local names = {}
        for name, base, kind in pb.types() do names[#names + 1] = kind .. " " .. name end
        equal(names, {"enum .t.Color", "enum .t.Color3", "message .t.Defaults", "message .t.Order", "message .t.Scalars",
                      "message .t.Scalars.Bag", "message .t.Three", "map .t.Three.CountsEntry",
                      "map .t.Three.KidsEntry", "message .t.Three.Leaf"})

        for _, row in ipairs{
            {"t.Defaults", "n", {"n", 1, "int32", "-7", "optional"}},
            {"t.Defaults", 3, {"b", 3, "bytes", "\\001\\377", "optional"}},
            {"t.Defaults", "c", {"c", 4, ".t.Color", "BLUE", "optional"}},
            {"t.Three", 6, {"word", 6, "string", nil, "optional", "pick", 0}},
            {"t.Three", "maybe", {"maybe", 8, "int32", nil, "optional", "_maybe", 1}},
            -- A oneof's index is its place among the message's, where protoc puts the synthetic ones last.
            {"t.Order", "first", {"first", 1, "int32", nil, "optional", "_first", 1}},
            {"t.Order", "left", {"left", 2, "int32", nil, "optional", "side", 0}},
            {"t.Three", "packed", {"packed", 2, "int32", nil, "packed"}},
            {"t.Three", "kids", {"kids", 5, ".t.Three.KidsEntry", nil, "repeated"}},
            {"t.Scalars", "tints", {"tints", 101, ".t.Color", nil, "repeated"}},
            {"t.Scalars", "nope", {}},
            {"t.Nope", 1, {}},
            {"t.Three", "6", {"word", 6, "string", nil, "optional", "pick", 0}},
            {"t.Three", 2^32 + 6, {"word", 6, "string", nil, "optional", "pick", 0}},
            {"t.Color", "BLUE", {"BLUE", -1, ".t.Color", nil, "optional"}},
        } do
            equal({pb.field(row[1], row[2])}, row[3])
        end
        local values = {}
        for name, number in pb.fields("t.Color") do values[#values + 1] = name .. "=" .. number end
        equal(values, {"RED=0", "VERDE=1", "BLUE=-1"}) -- Of aliases the one that decoding gives.
        local fields = 0
        for _ in pb.fields("t.Scalars") do fields = fields + 1 end
        equal(fields, 23)

        equal({pb.enum("t.Color", "GREEN"), pb.enum("t.Color", "VERDE"), pb.enum("t.Color", 1), pb.enum("t.Color", -1)},
              {1, 1, "VERDE", "BLUE"})
        equal({pb.enum("t.Color", 5), pb.enum("t.Color", "PINK"), pb.enum("t.Nope", 1)}, {})
        -- Numbers are cut to 32 bits, texts that read as numbers count as them, and messages give their fields.
        equal({pb.enum("t.Color", 2^32 + 1), pb.enum("t.Color", 2^40), pb.enum("t.Color", 0/0), pb.enum("t.Color", "7"),
               pb.enum("t.Three", "maybe"), pb.enum("t.Three", 1)}, {"VERDE", "RED", "RED", 7, 8, "n"})
        -- Field types give their letter and wire type, letters their field type and its number, wire types their letter.
        for _, row in ipairs{
            {"int32", "i", 0}, {"i", "int32", 5}, {"sint64", "J", 0}, {"J", "sint64", 18}, {"string", "t", 2},
            {"s", "bytes", 12}, {"enum", "v", 0}, {"group", "g", 6}, {"message", "!", 11}, {"q", "!", -1},
            {"64bit", "q", 1}, {"bytes", "s", 2}, {"gend", "!", 4}, {"t.Three", "message", 2}, {"nothing", "!", 11},
        } do
            equal({pb.typefmt(row[1])}, {row[2], row[3]})
        end
        -- Only declared defaults, in a table that is its own __index.
        local defaults = pb.defaults("t.Defaults")
        equal(defaults.__index, defaults)
        defaults.__index = nil
        equal(defaults, {n = -7, s = "hi", b = "\\001\\377", c = "BLUE", d = -math.huge, on = true, big = 2^63 - 1,
                         alias = "GREEN"})
    )");
}

TEST_F(PbTest, PacksAndUnpacksFieldValues) {
    LoadSchema();
    // Comparing tables cannot show nils at the end, so select counts the results: t.Defaults has
    // ten fields and gives ten values even when only three are in the bytes. GREEN comes back as
    // VERDE, its alias. With use_default_values the absent fields give their declared defaults,
    // but the repeated field r stays nil because decode_default_array is off. In the last line
    // "five" is the second argument of pb.pack, which is the number that the error names.
    Lua(R"lua(
        equal(pb.pack("t.Defaults", 5, nil, "\1", "GREEN"), pb.encode("t.Defaults", {n = 5, b = "\1", c = "GREEN"}))
        equal(pb.pack("t.Three", 0, {1, 2}, nil, {a = 1}), pb.encode("t.Three", {packed = {1, 2}, counts = {a = 1}}))
        local bytes = pb.pack("t.Defaults", 5, nil, "\1", "GREEN")
        equal({pb.unpack("t.Defaults", bytes)}, {5, nil, "\1", "VERDE"})
        equal(select("#", pb.unpack("t.Defaults", bytes)), 10)
        pb.option "use_default_values"
        -- An absent message comes as a table of its defaults.
        equal({pb.unpack("t.Defaults", "")}, {-7, "hi", "\\001\\377", "BLUE", -math.huge, true, 2^63 - 1, {}, nil, "GREEN"})
        fails("bad argument #2 to '?' (number/'#number' expected for field 'n', got string)", pb.pack, "t.Defaults", "five")
    )lua");
}

// A hook is set for a type and pb.hook returns the one before it, but it runs only while the
// matching option is on: enable_hooks for decoding, enable_enchooks for encoding. What it returns
// replaces the value, and nil keeps the value as it is. The hooks here also do what could upset a
// running walk: they change the input, raise errors, add to the map being written and clear the
// types. The clearing comes last, because no type is left for the checks after it.
TEST_F(PbTest, CallsItsHooks) {
    LoadSchema();
    // Resetting the input inside the hook and then making two objects of the same size overwrites
    // the memory that the decoder would still read if it kept no copy; the third kid's n = 3 shows
    // that it does not depend on it. In the table of raising hooks, each row gives the setter, the
    // type, the function to call and its input. A string, a table and a number must come back as
    // the same value, and error() without one must still give two results from pcall, false and
    // nil. Each row removes its hook so that the next one meets only its own.
    Lua(R"lua(
        local leaf = function(t) return setmetatable(t, {kind = "leaf"}) end
        equal(pb.hook("t.Three.Leaf", leaf), nil)
        equal(pb.hook("t.Three.Leaf"), leaf)
        local bytes = pb.encode("t.Three", {leaf = {on = true}})
        equal(getmetatable(pb.decode("t.Three", bytes).leaf), nil)
        pb.option "enable_hooks"
        equal(getmetatable(pb.decode("t.Three", bytes).leaf).kind, "leaf")
        pb.hook("t.Three", function(t) return "three" end)
        equal(pb.decode("t.Three", bytes), "three")
        equal(pb.decode("t.Three", pb.encode("t.Three", {kids = {[1] = {}}})), "three")
        -- A hook that changes the slice or buffer being decoded does not change what is read.
        local kids = pb.encode("t.Three", {kids = {{n = 1, word = "one"}, {n = 2, word = "two"}, {n = 3}}})
        for _, data in ipairs{require "pb.slice"(kids), require "pb.buffer"(kids)} do
            pb.hook("t.Three", function(t)
                data:reset(("\255"):rep(#kids))
                local _ = {data.new(("\255"):rep(#kids)), data.new(("\255"):rep(#kids))} -- Fills what was freed.
            end)
            equal(pb.decode("t.Three", data).kids[3].n, 3)
        end
        -- What a hook raises comes back as it was raised.
        local raised = {}
        for _, hook in ipairs{{pb.hook, "t.Three.Leaf", pb.decode, bytes},
                              {pb.hook, "t.Color3", pb.decode, pb.encode("t.Three", {colors = {1}})},
                              {pb.encode_hook, "t.Three.Leaf", pb.encode, {leaf = {}}},
                              {pb.encode_hook, "t.Color3", pb.encode, {color = 1}}} do
            pb.option "enable_enchooks"
            for _, value in ipairs{"no threes", raised, 42} do
                hook[1](hook[2], function() error(value, 0) end)
                equal({pcall(hook[3], "t.Three", hook[4])}, {false, value})
            end
            hook[1](hook[2], function() error() end)
            equal(select("#", pcall(hook[3], "t.Three", hook[4])), 2)
            equal(pcall(hook[3], "t.Three", hook[4]), false)
            hook[1](hook[2], nil)
            pb.option "disable_enchooks"
        end
        pb.hook("t.Three", function(t) error("no threes") end)
        local message = select(2, pcall(pb.decode, "t.Three", ""))
        assert(message:match("^[^\n]+:%d+: no threes$"), message) -- Where the hook raised it, and nothing more.
        equal(type(pb.hook("t.Three", nil)), "function")
        pb.option "disable_hooks"
        equal(pb.decode("t.Three", bytes), {leaf = {on = true}, pick = "leaf", n = 0, color = "ZERO", x = 0, raw = "",
                                            packed = {}, names = {}, counts = {}, kids = {}, colors = {}})

        pb.encode_hook("t.Three.Leaf", function(v) if type(v) == "boolean" then return {on = v} end end)
        fails("table expected at field 'leaf', got boolean", pb.encode, "t.Three", {leaf = true})
        pb.option "enable_enchooks"
        equal(pb.encode("t.Three", {leaf = true}), bytes)
        equal(pb.encode("t.Three", {leaf = {on = true}}), bytes)
        -- What a hook gives that is no table is named by its field, in a map by the entry's, on top by nothing.
        pb.encode_hook("t.Three", function(v) if v.n == 1 then return 5 end end)
        for _, row in ipairs{{" at field 'value',", {kids = {[7] = {n = 1}}}}, {",", {n = 1}}} do
            equal(select(2, pcall(pb.encode, "t.Three", row[2])), "bad argument #2 to '?' (table expected" .. row[1] .. " got number)")
        end
        pb.encode_hook("t.Three.Leaf", function() return 5 end)
        fails("bad argument #2 to '?' (table expected at field 'leaf', got number)", pb.encode, "t.Three", {leaf = {}})
        pb.encode_hook("t.Three", nil)
        pb.encode_hook("t.Three.Leaf", nil)
        local kids = {{n = 1}, {n = 2}}
        pb.encode_hook("t.Three", function(v) if v.n then kids[v.n * 100] = {} end end) -- Grows the map being written.
        local written = pb.decode("t.Three", pb.encode("t.Three", {kids = kids})).kids
        equal({written[1].n, written[2].n, written[100]}, {1, 2, nil})
        pb.encode_hook("t.Three", nil)
        pb.option "disable_enchooks"

        -- A hook that forgets every type while they are being walked.
        pb.option "enable_hooks"
        pb.hook("t.Three.Leaf", function(t) pb.clear() return t end)
        equal(pb.decode("t.Three", bytes).leaf, {on = true})
        equal(pb.type("t.Three"), nil)
        fails("type 't.Three' does not exist", pb.decode, "t.Three", bytes)
        fails("bad argument #1 to '?' (type not found)", pb.hook, "t.Nope", print)
    )lua");
}

// What scripts set on types, and how decoding into their own tables and unpacking use it.
TEST_F(PbTest, TakesWhatScriptsSetOnTypes) {
    // The chunk clears t.Defaults partway and loads t.pb again from the file that this call leaves
    // in the folder, so the steps after that work on a newly loaded type.
    LoadSchema();
    // The byte strings can be read by their keys: 8 5 is n = 5, and 72 1 is color = 1. In 34 3 10
    // 1 a, the field counts (34) holds an entry of three bytes with only its key, because the
    // value 0 is left out. The field inner comes twice in the bytes for t.Scalars, first with i32
    // = 1 and then with s = "x"; only s remains, so the two are not merged. The encode hook on
    // t.Three returns an empty table in place of the message, which is why nothing is written
    // until that hook is removed.
    Lua(R"lua(
        -- "*a..." and "*m..." name the metatables of decoded arrays and maps, made when first asked for; setting
        -- anything but a table clears one and gives the one before.
        local array = pb.defaults("*arr")
        equal({array.__index, pb.defaults("*array")}, {array, array})
        equal({pb.defaults("*array", 5), pb.defaults("*array", nil)}, {array})
        fails("bad argument #1 to '?' (type not found)", pb.defaults, "*x")
        local color = pb.defaults("t.Color") -- An enumeration's holds nothing but itself.
        equal(color.__index, color)
        color.__index = nil
        equal(color, {})

        -- A table that a script sets is the metatable of decoded messages, never a source of values, and pb.clear
        -- forgets it with its type.
        local mine = {n = 99}
        equal(pb.defaults("t.Defaults", mine), nil)
        pb.option "use_default_values"
        equal(pb.decode("t.Defaults", "").n, -7)
        pb.option "use_default_metatable"
        equal(getmetatable(pb.decode("t.Defaults", "")), mine)
        pb.option "auto_default_values"
        pb.clear("t.Defaults")
        assert(pb.loadfile(TEMP .. "/t.pb"))
        assert(pb.defaults("t.Defaults") ~= mine)

        -- A table that the caller gives gets what the bytes hold and the hook, but no defaults.
        pb.option "enable_hooks"
        pb.hook("t.Three", function(t) t.hooked = true end)
        equal(pb.decode("t.Three", "\8\5", {kept = 1}), {kept = 1, n = 5, hooked = true})
        -- pb.unpack gives the top message's fields without its hook; an absent one as though it were single: its
        -- default, or a message (of a map, its entry) of defaults.
        equal({pb.unpack("t.Three", "\8\5")}, {5, 0, "", {key = "", value = 0}, {key = 0}, "", {on = false}, 0, "ZERO",
                                              "ZERO", 0, ""})
        pb.hook("t.Three", nil)

        -- Enumerations have hooks too, both ways; the top message of pb.encode must be a table all the same.
        pb.hook("t.Color3", function(v) return v .. "!" end)
        equal(pb.decode("t.Three", "\72\1").color, "ONE!")
        pb.option "enable_enchooks"
        pb.encode_hook("t.Color3", function(v) return v == "yes" and 1 or nil end)
        pb.encode_hook("t.Three", function(v) return {} end)
        equal(pb.encode("t.Three", {color = "yes"}), "")
        pb.encode_hook("t.Three", nil)
        equal(pb.encode("t.Three", {color = "yes"}), "\72\1")
        fails("bad argument #2 to '?' (table expected, got number)", pb.encode, "t.Three", 5)
        pb.option "disable_enchooks"
        pb.option "disable_hooks"

        -- A map entry leaves out a key or value that holds its zero; a message that comes again replaces the first.
        equal(pb.encode("t.Three", {counts = {a = 0}}), "\34\3\10\1a")
        equal(pb.decode("t.Scalars", "\154\1\2\40\1\154\1\3\74\1x").inner, {s = "x"})

        -- The state object's own way to become the current one; pb.types() also steps on from a name.
        local first = pb.state()
        pb.state(nil)
        first:setdefault()
        equal({pb.state(), pb.type("t.Three")}, {first, ".t.Three", "Three", "message"})
        equal({pb.types()(nil, "t.Nope")}, {})
    )lua");
}

// pb.state returns the current state and, given an argument, switches: to another state, or with
// nil to a new one without types. Types, hooks and options all belong to the state. After the
// switch to second and back, first still has its hook, while second, loaded from the same file,
// never had one. Clearing t.Three in first leaves it in second. The first switch to second is made
// by loading into the new state, so its variable gets its value only when first becomes current
// again.
TEST_F(PbTest, KeepsTypesInStates) {
    LoadSchema();
    // settings() condenses the options into five results. It takes the hook off for the first
    // decoding, which must give a table to read color and x from, and puts it back before the
    // empty message is decoded. With the changed options, color is 1 instead of "ONE", x has no
    // default, the hook's text appears, x = 0 is written as key 59 in hex with eight zero bytes,
    // and 2^53 + 1 stays exact. The bytes in wide are a plain string and so can be used in each
    // state.
    Lua(R"lua(
        local first = pb.state()
        equal({type(first), type(first.setdefault)}, {"userdata", "function"})
        pb.hook("t.Three", print)
        equal(pb.state(nil), first)
        equal({pb.type("t.Three")}, {})
        fails("type 't.Three' does not exist", pb.encode, "t.Three", {})
        assert(pb.loadfile(TEMP .. "/t.pb"))
        equal(pb.hook("t.Three"), nil)
        local second = pb.state(first)
        equal({pb.hook("t.Three"), pb.type("t.Three")}, {print, ".t.Three", "Three", "message"})
        pb.clear("t.Three")
        equal(pb.state(second), first)
        equal(pb.type("t.Three"), ".t.Three")
        pb.state(first)
        equal(pb.type("t.Three"), nil)
        fails("bad argument #1 to '?' (pb.State expected, got table)", pb.state, {})

        -- Each state keeps its options: a new one starts from the defaults, and switching back restores them.
        local wide = pb.encode("t.Scalars", {i64 = "#9007199254740993"})
        local function settings()
            local hooked = pb.hook("t.Three")
            pb.hook("t.Three", nil)
            local decoded = pb.decode("t.Three", "\72\1")
            pb.hook("t.Three", hooked)
            return {decoded.color, decoded.x, pb.decode("t.Three", ""), pb.tohex(pb.encode("t.Three", {x = 0})),
                    pb.decode("t.Scalars", wide).i64}
        end
        pb.state(nil)
        assert(pb.loadfile(TEMP .. "/t.pb"))
        local defaults = {"ONE", 0, {n = 0, color = "ZERO", x = 0, raw = "", packed = {}, names = {}, counts = {},
                                     kids = {}, colors = {}}, "", 9007199254740992}
        equal(settings(), defaults)
        pb.hook("t.Three", function() return "hooked" end)
        for _, option in ipairs{"enum_as_value", "no_default_values", "enable_hooks", "encode_default_values",
                                "int64_as_string"} do
            pb.option(option)
        end
        local changed = {1, nil, "hooked", "59 00 00 00 00 00 00 00 00", "#9007199254740993"}
        equal(settings(), changed)
        local before = pb.state(nil)
        assert(pb.loadfile(TEMP .. "/t.pb"))
        equal(settings(), defaults)
        pb.option "use_default_metatable"
        local fresh = pb.state(before)
        equal(settings(), changed)
        pb.state(fresh)
        equal(getmetatable(pb.decode("t.Three", "")).__index.color, "ZERO")
    )lua");
}

// Descriptor sets as the schema compilers that scripts bring write them, looser than protoc's.
TEST_F(PbTest, LoadsLooseDescriptorSets) {
    // Instead of the two schemas, this test loads the description of descriptor sets themselves.
    // With it pb can encode a FileDescriptorSet from a Lua table and load the result, which allows
    // sets that protoc would not write. The .proto file is not written to the folder, so protoc
    // has to find it among its own.
    Protoc("google/protobuf/descriptor.proto -o descriptor.pb");
    // The helper load wraps one file into a set, encodes it and passes the bytes to pb.load. The
    // helper field sets type for names that begin with TYPE_ and otherwise only type_name, which
    // leaves open whether a message or an enumeration is meant. The order of the loads matters,
    // since later ones supply, replace or clear what earlier ones refer to. Once B is loaded, 18 2
    // 8 1 reads as b with x = -1, because sint32 stores -1 as 1. For the unsigned default, reading
    // stops at the point of "1.844674407371e+19" and gives 1.
    Lua(R"(
        assert(pb.loadfile(TEMP .. "/descriptor.pb"))
        local function load(file) return pb.load(pb.encode("google.protobuf.FileDescriptorSet", {file = {file}})) end
        local function field(name, number, type, extra)
            local f = {name = name, number = number, label = "LABEL_OPTIONAL"}
            if type:match("^TYPE_") then f.type = type else f.type_name = type end
            for k, v in pairs(extra or {}) do f[k] = v end
            return f
        end
        -- A default on a repeated field, a relative type name and types of a file loaded later.
        assert(load{name = "a.proto", package = "loose", message_type = {{name = "A", field = {
            field("r", 1, "TYPE_INT32", {label = "LABEL_REPEATED", default_value = "5"}), field("b", 2, "B"),
            field("e", 3, ".loose.E")}}}})
        -- Until they are, an empty message stands in for each.
        equal(pb.encode("loose.A", {r = {1, 2}, b = {x = 1}, e = {}}), "\8\1\8\2\26\0")
        equal(pb.decode("loose.A", "\8\1\18\2\8\1\26\0"), {r = {1}, e = {}})
        equal({pb.type("loose.E")}, {".loose.E", "E", "message"})
        assert(load{name = "b.proto", package = "loose", enum_type = {{name = "E", value = {{name = "Y", number = 4}}}},
                    message_type = {{name = "B", field = {field("x", 1, "TYPE_SINT32")}}}})
        -- The relative name finds its type now; the field that an empty message stood for stays a message field,
        -- though its type came as an enumeration.
        equal(pb.encode("loose.A", {b = {x = -1}, e = {}}), "\18\2\8\1\26\0")
        equal(pb.decode("loose.A", "\18\2\8\1\26\2\8\1"), {b = {x = -1}, e = {}})
        fails("table expected at field 'e', got string", pb.encode, "loose.A", {e = "Y"})

        -- A type of the same full name replaces the one loaded before, whatever its file.
        assert(load{name = "c.proto", package = "loose", message_type = {{name = "B", field = {field("y", 1, "TYPE_STRING")}}}})
        equal(pb.decode("loose.A", "\18\3\10\1z"), {b = {y = "z"}})
        -- A field whose type is cleared is passed over, but only with its own wire type; in proto3 its array is empty.
        assert(load{name = "p.proto", package = "loose", syntax = "proto3", message_type = {{name = "P",
            field = {field("bs", 1, ".loose.B", {label = "LABEL_REPEATED"})}}}})
        pb.clear("loose.B")
        equal({pb.decode("loose.A", "\18\3\10\1z"), pb.encode("loose.A", {b = {y = "z"}})}, {{}, ""})
        equal(pb.decode("loose.P", "\10\2\10\0"), {bs = {}})
        pb.clear("loose.E")
        equal(pb.decode("loose.A", "\26\2\8\1"), {})
        fails("type mismatch for field 'e' at offset 2, bytes expected for type message, got varint", pb.decode, "loose.A",
              "\24\4")
        pb.clear("loose.A", "e")
        equal({pb.field("loose.A", "e")}, {})
        -- A cleared enumeration leaves its fields numbers: read as such, but written only in arrays. A cleared
        -- message type leaves its arrays empty, and a table for its field with decode_default_message.
        assert(load{name = "n.proto", package = "loose", syntax = "proto3",
            enum_type = {{name = "N", value = {{name = "ZERO", number = 0}, {name = "ONE", number = 1}}}},
            message_type = {{name = "R", field = {field("v", 1, "TYPE_INT32")}}, {name = "Q", field = {
                field("n", 1, ".loose.N", {type = "TYPE_ENUM"}),
                field("ns", 2, ".loose.N", {type = "TYPE_ENUM", label = "LABEL_REPEATED"}),
                field("rs", 3, ".loose.R", {type = "TYPE_MESSAGE", label = "LABEL_REPEATED"}),
                field("r", 4, ".loose.R", {type = "TYPE_MESSAGE"})}}}})
        assert(load{name = "o.proto", package = "loose", message_type = {{name = "O",
            field = {field("rs", 1, ".loose.R", {type = "TYPE_MESSAGE", label = "LABEL_REPEATED"})}}}})
        pb.clear("loose.N")
        pb.clear("loose.R")
        equal({pb.decode("loose.O", ""), pb.decode("loose.O", "\10\0")}, {{}, {rs = {}}})
        equal(pb.decode("loose.Q", "\8\1\18\2\1\5\26\2\8\1"), {n = 1, ns = {1, 5}, rs = {}})
        equal({pb.decode("loose.Q", ""), pb.defaults("loose.Q").n}, {{n = 0, ns = {}, rs = {}}, 0})
        equal(pb.encode("loose.Q", {n = 1, ns = {1, 5}}), "\18\2\1\5")
        -- Each item of a cleared message type's array is written empty, where a single one is not written.
        equal({pb.encode("loose.Q", {rs = {{}, {v = 1}}, r = {v = 1}}), pb.pack("loose.Q", 1, {1}, {{}}, {})},
              {"\26\0\26\0", "\18\1\1\26\0"})
        fails("table expected at field 'rs', got number", pb.encode, "loose.Q", {rs = {5}})
        fails("can not encode unknown enum 'ONE' at field 'ns'", pb.encode, "loose.Q", {ns = {"ONE"}})
        pb.option "decode_default_message"
        equal({pb.decode("loose.Q", "").r, pb.decode("loose.Q", "\34\0").r}, {{}, nil})
        pb.option "no_decode_default_message"
        equal(pb.decode("loose.A", "\24\4\26\0"), {})

        -- A default that a compiler in Lua wrote as a float counts as the integer it begins with; one that does not
        -- read as its field's type counts as none.
        assert(load{name = "d.proto", package = "loose", message_type = {{name = "D", field = {
            field("u", 1, "TYPE_UINT64", {default_value = "1.844674407371e+19"}),
            field("on", 2, "TYPE_BOOL", {default_value = "yes"})}}}})
        local defaults = pb.defaults("loose.D")
        equal({defaults.u, defaults.on}, {1, nil})
        -- In proto3 too a declared default counts, as a compiler in Lua writes it for [default = 3]; one that does not
        -- read, or the "nil" that it writes for any field with an option, leaves the type's zero.
        assert(load{name = "d3.proto", package = "loose", syntax = "proto3",
            enum_type = {{name = "T", value = {{name = "Z", number = 0}, {name = "TWO", number = 2}}}},
            message_type = {{name = "D3", field = {
                field("n", 1, "TYPE_INT32", {default_value = "3"}), field("s", 2, "TYPE_STRING", {default_value = "hi"}),
                field("t", 3, ".loose.T", {type = "TYPE_ENUM", default_value = "TWO"}),
                field("d", 4, "TYPE_DOUBLE", {default_value = "1.5"}), field("on", 5, "TYPE_BOOL", {default_value = "yes"}),
                field("named", 6, "TYPE_STRING", {default_value = "nil"}),
                field("old", 7, "TYPE_INT32", {default_value = "nil"}), field("plain", 8, "TYPE_UINT64")}}}})
        local three = {n = 3, s = "hi", t = "TWO", d = 1.5, on = false, named = "", old = 0, plain = 0}
        equal(pb.decode("loose.D3", ""), three)
        three.__index = pb.defaults("loose.D3")
        equal(pb.defaults("loose.D3"), three)
        equal({pb.unpack("loose.D3", "\8\7")}, {7, "hi", "TWO", 1.5, false, "", 0, 0})

        -- An extension loaded before the message it extends.
        assert(load{name = "x.proto", package = "loose", extension = {field("later", 9, "TYPE_BOOL", {extendee = "Later"})}})
        assert(load{name = "l.proto", package = "loose", message_type = {{name = "Later"}}})
        equal(pb.decode("loose.Later", pb.encode("loose.Later", {later = true})), {later = true})
        pb.clear("loose.Later", "later")
        equal(pb.encode("loose.Later", {later = true}), "")

        -- A map with a float key, which protoc refuses: NaN cannot be a key.
        assert(load{name = "m.proto", package = "loose", message_type = {{name = "M",
            field = {field("m", 1, ".loose.M.E", {label = "LABEL_REPEATED"})}, nested_type = {{name = "E",
            options = {map_entry = true}, field = {field("key", 1, "TYPE_FLOAT"), field("value", 2, "TYPE_INT32")}}}}}})
        equal(pb.decode("loose.M", "\10\5\13\0\0\128\63"), {m = {[1] = 0}})
        fails("loose.M.m: the key is no number, at offset 2", pb.decode, "loose.M", "\10\5\13\0\0\192\127")
    )");
}

// Buffers and slices can take the place of strings as input, as values of string and bytes fields,
// and buffers also as output. Given a buffer, pb.encode and pb.pack append to it and return the
// same buffer, so several messages can be collected in one. For pb.encode it is the third
// argument, for pb.pack the one before the values.
TEST_F(PbTest, ReadsAndWritesBuffersAndSlices) {
    LoadSchema();
    // The buffer ends up with the 7 that was there before, then 40 1 from pb.encode and 8 5 from
    // pb.pack. A third argument that is a plain table is no buffer, so the bytes come back as a
    // string. A slice is read from its current position: after s:unpack("v") has taken the 7,
    // decoding sees only the message. As a value, slice.new("abc", 2) begins at the second byte
    // and gives "bc". In "v(vv)" the parentheses put a length before their content, so 58, 8 and 1
    // become 58 2 8 1, the field leaf with on = true.
    Lua(R"lua(
        local buffer, slice = require "pb.buffer", require "pb.slice"
        local b = buffer.new():pack("v", 7)
        equal(pb.encode("t.Scalars", {i32 = 1}, b), b)
        equal(pb.pack("t.Defaults", b, 5), b)
        equal(b:result(), "\7\40\1\8\5")
        equal(pb.encode("t.Scalars", {i32 = 1}, {}), "\40\1")

        local s = slice.new("\7" .. pb.encode("t.Scalars", {s = "x"}))
        s:unpack("v")
        equal({pb.decode("t.Scalars", s), pb.unpack("t.Defaults", buffer.new():pack("vv", 8, 5))}, {{s = "x"}, 5})
        equal(pb.decode("t.Scalars", pb.encode("t.Scalars", {by = buffer.new():pack("v", 300), s = slice.new("abc", 2)})),
              {by = "\172\2", s = "bc"})
        equal(pb.decode("t.Three", buffer.new():pack("v(vv)", 58, 8, 1)), pb.decode("t.Three", pb.encode("t.Three", {leaf = {on = true}})))
    )lua");
}

// Compares whole messages, offsets included, so any change of wording shows here. Offsets count
// from 1 and point at what could not be read: in 40 255 the key is byte 1, so the varint without
// an end is at offset 2. The chunk goes on after each failure with the same types, and the check
// of t.Scalars at the end shows that the descriptor sets refused before it did not take them away.
TEST_F(PbTest, NamesWhatIsWrongWithItsInput) {
    LoadSchema();
    // A function called straight by pcall has no name, hence the '?' in most messages. For the one
    // with a name and a line, the call must stand on the line right after debug.getinfo, and its
    // result goes through a local because a tail call would drop the calling function from the
    // stack. When encoding, integers wrap: i32 = 2^31 becomes -2^31 and fx32 = 2^32 + 5 becomes 5,
    // but an enumeration keeps 4294967303 whole. A failing pb.load returns false and a position
    // instead of raising an error.
    Lua(R"lua(
        -- Word for word as the module that scripts are written for says it, with its offsets, counted from 1.
        local function failure(...) return select(2, pcall(...)) end
        for _, row in ipairs{
            {"invalid varint value at offset 2", "\40\255"}, {"invalid varint value at offset 2", "\40" .. ("\255"):rep(10) .. "\1"},
            {"type mismatch for field 's' at offset 4, bytes expected for type string, got varint", "\40\1\72\1"},
            {"unfinished bytes (len 5 at offset 3)", "\74\5ab"}, {"unfinished bytes (len 9 at offset 4)", "\154\1\9\40"},
            {"invalid fixed64 value at offset 2", "\9\0\0"}, {"unfinished bytes (len 5 at offset 4)", "\186\1\5\1"},
            {"invalid bytes length: 0 (at offset 3)", "\154\1\255"},
            -- A length beyond the bytes as a C int, and invalid from 100 below 2^32 up.
            {"invalid bytes length: -1 (at offset 7)", "\74\255\255\255\255\15"},
            {"invalid bytes length: 0 (at offset 12)", "\74" .. ("\128"):rep(9) .. "\1"},
            {"unfinished bytes (len -2147483648 at offset 7)", "\74\128\128\128\128\8"},
            {"type mismatch for field 'inner' at offset 3, bytes expected for type message, got 32bit", "\157\1\0\0\0\0"},
            {"type mismatch for field 's' at offset 6, bytes expected for type string, got varint", "\200\128\128\128\16\1"},
            {"t.Scalars.Bag: the group has no end before offset 6", "\163\1\168\1\5"},
        } do
            equal(failure(pb.decode, "t.Scalars", row[2]), row[1])
        end
        equal(failure(pb.decode, "t.Three", "\32\1"),
              "type mismatch for repeated field 'counts' at offset 2, bytes expected for type message, got varint")
        equal(failure(pb.decode, "t.Three", "\34\2\16\128"), "invalid varint value at offset 4")

        -- Unknown fields are skipped, a group up to its end. One that cannot be (cut short, of wire type 6 or 7, a
        -- group without its end or with such a field inside) leaves only its key, and what follows is read.
        for _, row in ipairs{
            {"\40\1\147\3\40\7\148\3", {i32 = 1}}, {"\40\1\147\3\147\3\40\7\148\3\40\3\148\3", {i32 = 1}},
            {"\147\3\40\7", {i32 = 7}}, {"\147\3\230\3\148\3\40\2", {i32 = 2}}, {"\230\3\40\2", {i32 = 2}},
            {"\231\3\40\2", {i32 = 2}}, {"\153\3\40\2", {i32 = 2}}, {"\162\3\5\40\2", {i32 = 2}}, {"\148\3\40\2", {i32 = 2}},
            {"\148\3\230\3\231\3\147\3\148\4\40\2", {i32 = 2}}, {"\40\1\255", {i32 = 1}},
            -- Of a key, only the low 32 bits count.
            {"\168\128\128\128\16\1", {i32 = 1}}, {"\168\128\128\128\128\128\128\8\7", {i32 = 7}},
            {"\202\128\128\128\128\1\2ab", {s = "ab"}},
        } do
            equal(pb.decode("t.Scalars", row[1]), row[2])
        end
        -- The length cut short leaves its key, and what follows is a double's key with another wire type.
        equal(failure(pb.decode, "t.Scalars", "\40\1\250\6\10"),
              "type mismatch for field 'd' at offset 6, 64bit expected for type double, got bytes")
        -- Of a map entry, another field leaves only its key.
        equal(pb.decode("t.Three", "\34\5\24\16\5\10\0").counts, {[""] = 5})
        equal(pb.decode("t.Scalars", "\178\1\2\1\2\184\1\3"), {loose = {1, 2}, tight = {-2}})

        local loop = {}
        loop.inner = loop
        for _, row in ipairs{
            {"bad argument #2 to '?' (number/'#number' expected for field 'i32', got string)", {i32 = "x"}},
            {"number has no integer representation", {i64 = 2^64}},
            {"bad argument #2 to '?' (number/'#number' expected for field 'i64', got string)", {i64 = "#12x"}},
            {"bad argument #2 to '?' (string expected for field 's', got number)", {s = 5}},
            {"bad argument #2 to '?' (table expected at field 'inner', got number)", {inner = 5}},
            {"bad argument #2 to '?' (table expected at field 'loose', got number)", {loose = 5}},
            {"bad argument #2 to '?' (number/'#number' expected for field 'loose', got boolean)", {loose = {1, true}}},
            {"bad argument #2 to '?' (can not encode unknown enum 'PURPLE' at field 'color')", {color = "PURPLE"}},
            {"bad argument #2 to '?' (number/string expected at enum field 'color', got boolean)", {color = true}},
            {"bad argument #2 to '?' (number/'#number' expected for field 'd', got boolean)", {d = true}},
            {"stack overflow (message too many levels)", loop},
        } do
            equal(failure(pb.encode, "t.Scalars", row[2]), row[1])
        end
        -- Called from Lua code, the function is named and the line given, as Lua's own library does it.
        local line = debug.getinfo(1, "l").currentline + 1
        local message = failure(function() local bytes = pb.encode("t.Scalars", {s = 5}) return bytes end)
        equal(message:match(":(%d+): (.*)"), tostring(line))
        equal(select(2, message:match(":(%d+): (.*)")), "bad argument #2 to 'encode' (string expected for field 's', got number)")
        -- Integers wrap to their field's width as C casts do, texts that read as numbers count, a bool takes any truth.
        for _, row in ipairs{
            {{i64 = "#0x7B", u64 = "#123", color = 7, si32 = "#-5"}, {i64 = 123, u64 = 123, color = 7, si32 = -5}},
            {{i32 = 2^31, u32 = -1, fx32 = 2^32 + 5, sf32 = "#0xFFFFFFFF"}, {i32 = -2^31, u32 = 2^32 - 1, fx32 = 5, sf32 = -1}},
            {{i32 = " 12 ", u64 = "0x10", d = "1e3", si64 = "", si32 = "#99999999999999999999"},
             {i32 = 12, u64 = 16, d = 1000, si64 = 0, si32 = 1661992959}},
            {{b = "no", color = "#4294967303"}, {b = true, color = 4294967303}},
        } do
            equal(pb.decode("t.Scalars", pb.encode("t.Scalars", row[1])), row[2])
        end

        equal(failure(pb.encode, "t.Nope", {}), "bad argument #1 to '?' (type 't.Nope' does not exists)")
        -- An enumeration is a message whose fields are its values, of no type.
        for _, row in ipairs{{pb.encode, "t.Color", {}, ""}, {pb.encode, ".t.Color", {n = 1}, ""},
                             {pb.decode, "t.Color", "", {}}, {pb.decode, "t.Color", "\16\1", {}}} do
            equal(row[1](row[2], row[3]), row[4])
        end
        equal(failure(pb.decode, "t.Color", "\8\1"), -- Of aliases, the last one declared.
              "type mismatch for field 'VERDE' at offset 2, <unknown> expected for type <unknown>, got varint")
        for _, row in ipairs{
            {"bad argument #1 to '?' (string/buffer/slice expected, got number)", pb.encode, 5, {}},
            {"bad argument #2 to '?' (table expected, got no value)", pb.encode, "t.Scalars"},
            {"bad argument #2 to '?' (string/buffer/slice expected, got table)", pb.decode, "t.Scalars", {}},
            {"bad argument #1 to '?' (invalid option 'fast')", pb.option, "fast"},
            {"bad argument #1 to '?' (string/buffer/slice expected, got number)", pb.load, 5},
            {"bad argument #2 to '?' (function expected, got number)", pb.hook, "t.Three", 5},
            {"bad argument #1 to '?' (type not found)", pb.hook, "t.Nope", print},
        } do
            equal(failure(select(2, unpack(row))), row[1])
        end
        equal(pb.decode("t.Scalars", ByteArray.New("\40\1")), {i32 = 1})
        equal(pb.decode("t.Scalars", "\40\1", 5), {i32 = 1})
        equal({pb.loadfile(TEMP .. "/none.pb")}, {nil, TEMP .. "/none.pb: No such file or directory", 2})

        -- A descriptor set that is not one: the position of the value that does not read, at whatever depth.
        local buffer = require "pb.buffer"
        for _, row in ipairs{
            {"\10\5ab", false, 2}, {"\10\0\10\2\10", false, 4}, {"\10\2\10\5", false, 4}, {"\11", false, 2},
            {"\16\255\255\1\10\2\18\3", false, 8}, {"\10\3\34\1\255", false, 6},
            {buffer.pack("v(v(v(vx)))", 10, 34, 50, 24, 0xFFFFFFFF), false, 8},
            -- A field needs a name, and a message field its type's name.
            {buffer.pack("v(v(vsv(vvvv)))", 10, 34, 10, "m", 18, 24, 1, 32, 1), false, 14},
            {buffer.pack("v(v(vsv(vsvvvv)))", 10, 34, 10, "m", 18, 10, "f", 24, 1, 40, 11), false, 17},
            {"", true, 1}, {"\255", true, 1}, {"\13\1\2\3\4", true, 6},
        } do
            equal({pb.load(row[1])}, {row[2], row[3]})
        end
        -- One that declares neither a type nor a type name loads, but none of its values can be read or written.
        assert(pb.load(buffer.pack("v(v(vsv(vsvvvv)))", 10, 34, 10, "Untyped", 18, 10, "f", 24, 1, 32, 1)))
        equal(failure(pb.encode, "Untyped", {f = 1}), "unknown type <unknown>")
        equal(failure(pb.encode, "t.Color", {RED = 0}), "unknown type <unknown>")
        equal(failure(pb.pack, "Untyped", 1), "bad argument #2 to '?' (unknown type <unknown>)")
        equal(failure(pb.pack, "Untyped", buffer.new(), 1), "bad argument #3 to '?' (unknown type <unknown>)")
        equal(failure(pb.decode, "Untyped", "\8\1"),
              "type mismatch for field 'f' at offset 2, <unknown> expected for type <unknown>, got varint")
        equal(failure(pb.decode, "Untyped", "\14\1"), "unknown type <unknown> (0)")
        equal(pb.encode("Untyped", {}), "")
        equal(pb.type("t.Scalars"), ".t.Scalars")
    )lua");
}

} // namespace qx::test
