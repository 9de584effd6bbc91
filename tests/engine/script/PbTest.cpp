#include "support/GameTest.h"

#include <fmt/format.h>

namespace qx::test {
namespace {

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
    optional int32 n = 1 [default = -7]; optional string s = 2 [default = "hi"]; optional bytes b = 3 [default = "\001\377"];
    optional Color c = 4 [default = BLUE]; optional double d = 5 [default = -inf]; optional bool on = 6 [default = true];
    optional uint64 big = 7 [default = 18446744073709551615]; optional Scalars m = 8; repeated int32 r = 9;
}
)";

constexpr std::string_view SCHEMA3 = R"(syntax = "proto3"; package t;
enum Color3 { ZERO = 0; ONE = 1; }
message Three {
    message Leaf { bool on = 1; }
    int32 n = 1; repeated int32 packed = 2; repeated string names = 3; map<string, int64> counts = 4;
    map<int32, Three> kids = 5; oneof pick { string word = 6; Leaf leaf = 7; } optional int32 maybe = 8;
    Color3 color = 9; repeated Color3 colors = 10; double x = 11; bytes raw = 12;
}
)";

} // namespace

class PbTest : public GameTest {
protected:
    void Protoc(const std::string& arguments) {
        const auto result = Process::Run({"sh", "-c", "cd \"$0\" && protoc " + arguments, folder.Path("")});
        ASSERT_EQ(result.status, 0) << arguments << "\n" << result.output;
    }

    /// The test's two files, loaded.
    void LoadSchema() {
        folder.Write("t.proto", SCHEMA);
        folder.Write("t3.proto", SCHEMA3);
        Protoc("t.proto t3.proto -o t.pb");
        Lua(R"(assert(require "pb" == pb) equal({pb.loadfile(TEMP .. "/t.pb")}, {true, #io.open(TEMP .. "/t.pb"):read("*a") + 1}))");
    }

    /// What protoc writes for the message of that type in text format.
    void Encoded(const std::string& file, const std::string& type, const std::string& text) {
        folder.Write(file + ".txt", text);
        Protoc(fmt::format("t.proto t3.proto --encode={} --deterministic_output <{}.txt >{}.bin", type, file, file));
    }
};

// Every case is decoded from protoc's bytes and encoded back to the same bytes.
TEST_F(PbTest, AgreesWithProtocInBothDirections) {
    LoadSchema();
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
            kids = {[3] = {n = 4, color = "ZERO", x = 0, raw = ""}}, pick = "word", word = "w", maybe = 0, color = 7,
            colors = {"ONE", 7}, x = -0.0, raw = ""})"},
        {"t.Three", R"(leaf { on: false } n: -1 raw: "\001")",
         R"({n = -1, pick = "leaf", leaf = {on = false}, color = "ZERO", x = 0, raw = "\1"})"},
    };
    std::string cases = "return {";
    for (std::size_t i = 0; i < std::size(CASES); ++i) {
        Encoded(fmt::format("case{}", i), CASES[i].type, CASES[i].text);
        cases += fmt::format("{{\"{}\", \"case{}.bin\", {}}},\n", CASES[i].type, i, CASES[i].table);
    }
    Global("CASES", cases + "}");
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

} // namespace qx::test
