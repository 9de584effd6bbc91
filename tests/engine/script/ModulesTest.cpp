#include "support/GameTest.h"

namespace qx::test {

using ModulesTest = GameTest;

TEST_F(ModulesTest, StructPacksAndUnpacks) {
    Lua(R"(
        for _, row in ipairs{
            {"<bBhH", "\255\255\254\255\1\2", -1, 255, -2, 513},
            {">i3 I", "\255\255\254\0\0\1\0", -2, 256},
            {">i8I8", "\0\0\0\1\0\0\0\0" .. ("\255"):rep(8), 2^32, 0xFFFFFFFFFFFFFFFFULL},
            {">f<d", "\63\128\0\0\0\0\0\0\0\0\240\63", 1, 1},
            {"<!4 b i x h", "\1\0\0\0\2\0\0\0\0\0\3\0", 1, 2, 3},
            {"sc2", "ab\0cd", "ab", "cd"},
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
        fails("lies outside 1 to 8", struct.pack, "i9", 1)
        fails("unknown option 'z'", struct.size, "z")
        fails("too many results", struct.unpack, ("b"):rep(9000), ("b"):rep(9000))
        fails("struct.pack", struct.pack, "ii", 1)
    )");
}

} // namespace qx::test
