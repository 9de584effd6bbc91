/*
 * Runs one Lua chunk that checks struct.pack, struct.unpack and struct.size, first against bytes
 * spelled out by hand in both directions, then against the error texts for bad formats, short data
 * and integers that do not fit.
 */
#include "support/GameTest.h"

namespace qx::test {

using ModulesTest = GameTest;

// Each row is a format, its bytes and its values. The position after the last byte is appended
// only once packing is checked, since struct.unpack returns it after the values: "<bBhH" takes six
// bytes and so ends with 7. Integers wider than eight bytes are filled up with copies of the sign,
// as in "<i9>i9", where -2 is eight bytes of 255 and a 254. "!8" caps alignment at 8, so "!8 b
// i16" pads the first byte with seven zeros and takes 24 bytes, not 32.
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
        equal(struct.pack("<i2 I8 d", "-2", " 0x10 ", "0.5"), struct.pack("<i2 I8 d", -2, 16, 0.5))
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
        fails("argument 2: the string for 's' holds a zero byte", struct.pack, "s", "a\0b")
    )");
}

} // namespace qx::test
