#include "support/GameTest.h"

namespace qx::test {

class ModulesTest : public GameTest {
protected:
    void Protoc(const std::string& arguments) {
        const auto result = Process::Run({"sh", "-c", "cd \"$0\" && protoc " + arguments, folder.Path("")});
        ASSERT_EQ(result.status, 0) << result.output;
    }

    /// Loads the file that imports before the one it imports.
    void LoadArmy() {
        folder.Write("unit.proto", R"(syntax = "proto2"; package war;
            enum Kind { FOOT = 0; HORSE = 1; }
            message Unit { optional Kind kind = 1; optional int32 size = 2 [default = 9]; optional Unit reserve = 3; })");
        folder.Write("army.proto", R"(syntax = "proto3"; package war; import "unit.proto";
            message Army {
                string name = 1; repeated Unit units = 2; repeated sint32 path = 3; map<int32, string> flags = 4;
                oneof target { string city = 5; fixed32 tile = 6; }
                int64 id = 7; uint64 gold = 8; bytes seal = 9; double morale = 10; bool marching = 11; })");
        Protoc("army.proto -o army.pb && protoc unit.proto -o unit.pb");
        Lua(R"(
            assert(require "pb" == pb and pb.load(qx.FileUtils.ReadAllBytes(TEMP .. "/army.pb")))
            fails("unit.proto", pb.encode, "war.Army", {})
            assert(pb.loadfile(TEMP .. "/unit.pb"))
        )");
    }
};

TEST_F(ModulesTest, PbAgreesWithProtocInBothDirections) {
    LoadArmy();
    folder.Write("army.txt", R"(name: "é" units { kind: HORSE reserve { size: -1 } } units { } path: [1, -300]
        flags { key: 1 value: "a" } flags { key: 2 value: "b" } tile: 4294967295
        id: -9007199254740993 gold: 18446744073709551615 seal: "\000\377" morale: 0.5)");
    Protoc("army.proto --encode=war.Army --deterministic_output <army.txt >theirs.bin");
    Lua(R"(
        local theirs = tostring(qx.FileUtils.ReadAllBytes(TEMP .. "/theirs.bin"))
        local army = {name = "é", units = {{kind = "HORSE", reserve = {size = -1}}, {}}, path = {1, -300}, flags = {"a", "b"},
                      target = "tile", tile = 4294967295, id = -9007199254740993LL, gold = 18446744073709551615ULL,
                      seal = "\0\255", morale = 0.5, marching = false}
        equal(pb.decode("war.Army", theirs), army)
        equal(pb.tohex(pb.encode(".war.Army", army)), pb.tohex(theirs))

        for _, option in ipairs{"enum_as_value", "int64_as_hexstring", "use_default_values"} do pb.option(option) end
        army = pb.decode("war.Army", theirs)
        equal({army.id, army.units[2]}, {"#-0x20000000000001", {kind = 0, size = 9}})
        equal(pb.decode("war.Army", pb.encode("war.Army", army)), army)
    )");
}

TEST_F(ModulesTest, PbDescribesItsTypesAndNamesWhatIsWrong) {
    LoadArmy();
    Lua(R"(
        equal({pb.enum("war.Kind", "HORSE"), pb.enum("war.Kind", 0), pb.enum("war.Kind", 7)}, {1, "FOOT"})
        equal({pb.type("war.Army.FlagsEntry")}, {".war.Army.FlagsEntry", "FlagsEntry", "map"})
        equal({pb.field("war.Unit", 2)}, {"size", 2, "int32", "9", "optional"})
        equal({pb.field("war.Army", "tile")}, {"tile", 6, "fixed32", nil, "optional", "target", 0})
        local names = {}
        for _, name in pb.types() do names[#names + 1] = name end
        for _, _, type in pb.fields("war.Unit") do names[#names + 1] = type end
        equal(names, {"Army", "FlagsEntry", "Kind", "Unit", ".war.Kind", "int32", ".war.Unit"})

        local loop = {}
        loop.reserve = loop
        fails("hold themselves", pb.encode, "war.Unit", loop)
        fails("war.Unit.kind: war.Kind has no value 'SHIP'", pb.encode, "war.Army", {units = {{kind = "SHIP"}}})
        fails("war.Army.path", pb.encode, "war.Army", {path = {2^31}})
        fails("no message of the type war.Army", pb.decode, "war.Army", "\10\5ab")
        fails("no descriptor set", pb.load, "\255")
        fails("no option 'fast'", pb.option, "fast")
        pb.clear("war.Army")
        fails("'war.Army' does not exist", pb.decode, "war.Army", "")
        pb.clear()
        equal(pb.type("war.Unit"), nil)
    )");
}

TEST_F(ModulesTest, PbBlamesTheFileThatDoesNotLink) {
    LoadArmy();
    folder.Write("unit2.proto", R"(syntax = "proto3"; package war; message Unit {} message Camp {})");
    folder.Write("ship.proto", R"(syntax = "proto3"; message Ship {})");
    folder.Write("fleet.proto", R"(syntax = "proto3"; import "ship.proto"; message Fleet { Ship flag = 1; })");
    Protoc("unit2.proto fleet.proto -o more.pb");
    Lua(R"(
        pb.loadfile(TEMP .. "/more.pb")
        fails("unit2.proto declares a name", pb.encode, "war.Unit", {})
        fails("unit2.proto declares a name", pb.encode, "war.Camp", {})
        pb.clear()
        pb.loadfile(TEMP .. "/army.pb") pb.loadfile(TEMP .. "/more.pb")
        fails("unit.proto", pb.encode, "war.Army", {})
        fails("ship.proto", pb.encode, "Fleet", {})
        equal(pb.encode("war.Camp", {}), "")
    )");
}

TEST_F(ModulesTest, StructPacksAndUnpacks) {
    Lua(R"(
        local function Z(count) return ("\0"):rep(count) end
        for _, row in ipairs{
            {"<bBhH", "\255\255\254\255\1\2", -1, 255, -2, 513},
            {">i3 I", "\255\255\254\0\0\1\0", -2, 256},
            {">i8I8", "\0\0\0\1\0\0\0\0" .. ("\255"):rep(8), 2^32, 0xFFFFFFFFFFFFFFFFULL},
            {">f<d", "\63\128\0\0\0\0\0\0\0\0\240\63", 1, 1},
            {"<!4 b i x h", "\1\0\0\0\2\0\0\0\0\0\3\0", 1, 2, 3},
            {"sc2", "ab\0cd", "ab", "cd"},
            {"<i1 >I1", "\255\128", -1, 128},
            {"<i9>i9", "\1" .. Z(8) .. ("\255"):rep(8) .. "\254", 1, -2},
            {"<I16>i16<i8", ("\255"):rep(8) .. Z(8) .. ("\255"):rep(15) .. "\254\1" .. Z(7), 0xFFFFFFFFFFFFFFFFULL, -2, 1},
            {"<i32>I32", "\137\19" .. Z(30) .. Z(31) .. "\7", 5001, 7},
            {">i32", ("\255"):rep(24) .. "\128" .. Z(7), -2^63},
            {"!8 b i16", "\1" .. Z(7) .. "\2" .. Z(15), 1, 2},
        } do
            equal(struct.pack(row[1], unpack(row, 3)), row[2])
            row[#row + 1] = #row[2] + 1
            equal({struct.unpack(row[1], row[2])}, {unpack(row, 3)})
        end
        equal({struct.unpack("Bc0", "." .. struct.pack("Bc0", 3, "abc"), 2)}, {"abc", 6})
        equal(struct.size("!8 b d"), 16)
        for format, data in pairs{i = "abc", s = "ab", Bc0 = "\9a", ["!4bi"] = "a"} do
            fails("too short", struct.unpack, format, data)
        end
        fails("needs a size", struct.unpack, "c0", "a", 1)
        fails("lies outside", struct.unpack, "b", "a", 3)
        fails("lies outside 1 to 32", struct.pack, "i33", 1)
        fails("lies outside 1 to 32", struct.size, "I0")
        for format, data in pairs{["<i9"] = Z(8) .. "\1", ["<i10"] = ("\255"):rep(8) .. Z(2), [">I16"] = "\1" .. Z(15),
                                  ["<I9"] = ("\255"):rep(9)} do
            fails("the " .. #data .. " bytes at 1 hold an integer beyond 64 bits", struct.unpack, format, data)
        end
        equal(struct.size("!8 b i16"), 24)
        fails("unknown option 'z'", struct.size, "z")
        fails("too many results", struct.unpack, ("b"):rep(9000), ("b"):rep(9000))
        fails("struct.pack", struct.pack, "ii", 1)
    )");
}

} // namespace qx::test
