/*
 * Exercises the utility classes, largely through Lua so that argument checks and conversions at
 * the script border are covered too, and natively where a C++ type matters. Expected bytes are
 * spelled out, which pins byte order, padding and limits. ScreenDpi and the Marshal buffer outlive
 * a single call, so the order of the steps that touch them counts.
 */
#include "framework/utility/Convert.h"
#include "framework/utility/Crc32.h"
#include "framework/utility/Marshal.h"
#include "support/GameTest.h"
#include "support/Throws.h"

#include <filesystem>

namespace qx::test {

using Utility::Convert;
using Utility::Marshal;

using UtilityTest = GameTest;

TEST_F(UtilityTest, NumbersAndTextsCrossToBytesAndBack) {
    // A Lua number becomes an eight-byte double, low byte first, and a text becomes UTF-8. Eight
    // bytes at offset 2 fill the ten-byte buffer exactly. When "ab" later overwrites bytes 0 and
    // 1, byte 2 is still 254 from the number, which is not valid UTF-8 and reads as the
    // replacement character. The starts of 2147483647 check that start plus length cannot overflow
    // past the range check.
    Lua(R"(
        local C, Encoding = qx.Utility.Convert, Engine.Encoding
        for value, bytes in pairs{[true] = "\1", [1] = "\0\0\0\0\0\0\240\63", ["é"] = "\195\169"} do
            equal(tostring(C.GetBytes(value)), bytes)
        end
        equal(tostring(C.GetBytes(-2LL)), "\254" .. ("\255"):rep(7))
        equal({C.GetInt16("\0\52\18", 1), C.GetUInt16("\255\255"), C.GetInt32("\255\255\255\255"),
               C.GetUInt32("\255\255\255\255"), C.GetSingle("\0\0\128\63"), C.GetBool("\0\7", 1)},
              {0x1234, 65535, -1, 4294967295, 1, true})

        local buffer = ByteArray.New(10)
        C.GetBytes(0xFFFFFFFFFFFFFFFEULL, buffer, 2)
        assert(C.GetUInt64(buffer, 2) == 0xFFFFFFFFFFFFFFFEULL and C.GetInt64(buffer, 2) == -2LL and buffer[1] == 0)
        equal(C.GetBytes("é!", buffer, 6, Encoding.UTF16), 4)
        equal(C.GetString(buffer, 6, 4, Encoding.UTF16), "é!")
        equal({C.GetBytes("ab", buffer), C.GetString(buffer, 0, 3)}, {2, "ab\239\191\189"})

        fails("Buffer is null.", C.GetBool, nil)
        fails("StartPos ArgumentOutOfRange.", C.GetBool, "a", -1)
        assert(select(2, pcall(C.GetBool, "a", 1)):match("OutOfRange$"))
        fails("StartPos ArgumentOutOfRange.", C.GetInt16, "abc", 2)
        fails("StartPos ArgumentOutOfRange.", C.GetBytes, 1, buffer, 3)
        fails("StartPos ArgumentOutOfRange.", C.GetBytes, 1, buffer, 2147483647)
        fails("too small", C.GetUInt16, "ab", 1)
        fails("out of range", C.GetDouble, "ab", 2)
        fails("too small", C.GetString, "ab", 2147483647, 2147483647)
        fails("too small", C.GetBytes, ("x"):rep(11), buffer)
        fails("Val is invalid.", C.GetBytes, nil)
        fails("Buffer is invalid.", C.GetBytes, "a", nil, 0, nil)
        fails("Encoding is invalid.", C.GetString, "a", nil)
    )");
    EXPECT_THAT(Convert::GetBytes(1.0f), ElementsAre(0, 0, 0x80, 0x3F));
    EXPECT_EQ(Convert::ChangeValue(" 1.5 ", 0.0), 1.5);
    // 256 does not fit in a byte, so the fallback 7 is returned and nothing wraps to 0.
    EXPECT_EQ(Convert::ChangeValue<std::uint8_t>("256", 7), 7);
    EXPECT_THAT(Convert::ChangeValue<bool>({"TRUE", "false", "1"}), ElementsAre(true, false, false));
}

// Colour channels are scaled by 255, truncated and cut to a byte, so 1.2 gives 306 and then 50.
// The failing DPI call has to come before ScreenDpi is set.
TEST_F(UtilityTest, BitsDigitsColoursAndLengths) {
    // SetBitValue takes the value, the start, the new bits and the width. The new bits are not cut
    // to the width: 7 at bit 4 gives 112 although the width is 2. Clearing two bits of 255 takes
    // away 48 and leaves 207, and a width of 32 clears nothing. Shift counts wrap at 32, so 33
    // acts as 1 and 36 as 4.
    Lua(R"(
        local C, B, Color = qx.Utility.Convert, qx.Utility.Byte, Engine.Color.New
        equal({C.SetBitValue(0, 4, 3, 2), C.SetBitValue(0, 4, 7, 2), C.SetBitValue(255, 4, 0, 2), C.SetBitValue(5, 0, 0, 32)},
              {48, 112, 207, 5})
        equal({C.GetBitValue(-1, 28, 4), C.GetBitValue(0xAB, 36, 4)}, {-1, 10})
        equal({B.Lshift(1, 33), B.Lshift(1, -1), B.Rshift(-8, 1), B.Band(6, 3), B.Bor(6, 3), B.Bxor(6, 3)}, {2, -2^31, -4, 2, 7, 5})
        fails("Param not legal", C.SetBitValue, 0, 32, 1, 1)

        equal(string.char(unpack(C.ChangeByte2HpyChar("\10\255"))), "0aff")
        equal(tostring(C.ChangeChar2Hpy({("0aff1"):byte(1, -1)})), "\10\255")
        fails("Param is invalid.", C.ChangeHyp2Char, 16)

        equal(C.GetColorString(Color(1, 0.5, 0), true), "ff7f00")
        equal(C.GetColorString(Color(1.2, -0.1, 0/0), false), 'rgb(50,231,0)')
        equal(C.GetColorString(Color(1e30, -1/0, 1e39), true), "000000")
        equal(C.GetColorString(Engine.Color32.New(1, 2, 255, 0), true), "0102ff")

        fails("You must set screen DPI first.", C.Pixels2Inches, 1)
        C.ScreenDpi = 160
        equal({C.Pixels2Inches(320), C.Inches2Pixels(2)}, {2, 320})
        assert(math.abs(C.GetCentimetersFromPixels(160) - 2.54) < 1e-5 and math.abs(C.Centimeters2Pixels(2.54) - 160) < 1e-3)
    )");
}

TEST_F(UtilityTest, ChecksumsAndScrambling) {
    // GetCrc32 treats a Lua string as a file path and a ByteArray as data. The string "123456789"
    // names no file and so gives the same result as nil, which differs from the four zero bytes
    // for empty data. The XOR key repeats over the data, a length of -1 or 9 covers the whole of
    // "abc", and the quick form stops after 100 bytes.
    Lua(R"(
        local V, E = qx.Utility.Verifier, qx.Utility.Encryption
        equal(tostring(V.GetCrc32(ByteArray.New("123456789"))), "\xCB\xF4\x39\x26")
        local long = ("0123456"):rep(30000)
        qx.FileUtils.WriteAllText(TEMP .. "/long", long)
        equal(tostring(V.GetCrc32(TEMP .. "/long")), tostring(V.GetCrc32(ByteArray.New(long))))
        local zero, empty = V.GetCrc32(nil), V.GetCrc32(ByteArray.New(0))
        assert(zero == V.GetCrc32("123456789") and zero ~= empty and tostring(empty) == "\0\0\0\0")
        equal(V.GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e")
        fails("must not be null", V.GetMD5, nil)

        equal(tostring(E.GetXorBytes("\1\2\3\4\5", "\255\0")), "\254\2\252\4\250")
        for length, expected in pairs{[2] = "ABc", [-1] = "ABC", [9] = "ABC"} do
            equal(tostring(E.GetXorBytes("abc", " ", length)), expected)
        end
        equal(tostring(E.GetQuickXorBytes(("a"):rep(101), " ")), ("A"):rep(100) .. "a")
        equal(E.GetXorBytes(nil, nil), nil)
        fails("Code is invalid.", E.GetXorBytes, "", nil)
        fails("Code length is invalid.", E.GetXorBytes, "a", "")
    )");
    Utility::Crc32 castagnoli(0x82F63B78);
    // Initialize runs between the rounds, so that the second does not start from the state of the
    // first. Offset 2 and length 9 leave out the dots.
    for (int round = 0; round < 2; ++round, castagnoli.Initialize()) {
        castagnoli.HashCore(AsBytes("..123456789."), 2, 9);
        EXPECT_THAT(castagnoli.HashFinal(), ElementsAre(0xE3, 0x06, 0x92, 0x83));
    }
}

TEST(MarshalTest, RecordsPassThroughOneGrowingBuffer) {
    // Requests are rounded up to steps of 2048, and a smaller request later does not shrink the
    // buffer. The first pair needs a buffer that nothing has grown before.
    for (const auto& [asked, held] : {std::pair{1, 2048}, {2048, 2048}, {2049, 4096}, {100, 4096}}) {
        Marshal::MallocCachedHGlobalSize(asked);
        EXPECT_EQ(Marshal::CachedHGlobalSize(), held);
    }
    EXPECT_FAILS(Marshal::MallocCachedHGlobalSize(std::numeric_limits<int>::max()), "Malloc size is invalid.");
    std::memset(Marshal::CachedHGlobalPtr(), 0xEE, 4096);

    struct Record {
        std::uint8_t kind;
        std::int32_t count;
    } record{};
    std::memset(&record, 0xEE, sizeof(record));
    record.kind = 1;
    record.count = 258;
    // Buffer and record padding were filled with 0xEE beforehand, yet the three padding bytes and
    // the ninth byte come out as zero. The count 258 is 0x0102, stored as 2, 1, 0, 0.
    EXPECT_THAT(Marshal::StructureToBytes(record, 9), ElementsAre(1, 0, 0, 0, 2, 1, 0, 0, 0));
    ByteArray array(Bytes(10));
    Marshal::StructureToBytes(record, &array, 2);
    EXPECT_EQ(Marshal::BytesToStructure<Record>(&array, 2).count, 258);
    // Five bytes reach no further than the first byte of count, so 258 reads as 2, provided the
    // other bytes are zero.
    EXPECT_EQ(Marshal::BytesToStructure<Record>(5, &array, 2).count, 2);
    EXPECT_FAILS(Marshal::StructureToBytes(record, &array, 3), "Byte buffer is not enough.");
    EXPECT_FAILS(Marshal::BytesToStructure<Record>(&array, std::numeric_limits<int>::max()), "length is not enough.");
    EXPECT_FAILS(Marshal::StructureToBytes(record, -1), "Structure size is Invalid");

    Marshal::FreeCachedHGlobal();
    // The buffer is sized by the type and not by the length asked for: 5000 rounds up to 6144
    // while one byte is returned.
    EXPECT_EQ(Marshal::StructureToBytes(std::array<char, 5000>(), 1).size(), 1);
    EXPECT_EQ(Marshal::CachedHGlobalSize(), 6144);
}

TEST_F(UtilityTest, Paths) {
    namespace fs = std::filesystem;
    folder.Write("tree/a/b/file", "");
    for (const char* empty : {"tree/a/x/y", "hollow/a/b", "outside/empty"})
        fs::create_directories(folder.Path(empty));
    fs::create_directory_symlink(folder.Path("outside"), folder.Path("tree/link"));
    // Empty parts are skipped, backslashes become slashes, and a part that starts with a slash
    // discards what came before it. Removing tree returns false because a/b/file remains, yet its
    // empty subfolders are gone. The link must not be followed, or the empty folder in outside
    // would be lost.
    Lua(R"(
        local P = qx.Utility.Path
        equal({P.GetCombinePath("a", "b\\c", "", "d"), P.GetCombinePath({"a/", "b"}), P.GetCombinePath("a", "/b")}, {"a/b/c/d", "a/b", "/b"})
        equal({P.GetCombinePath(), P.GetCombinePath(nil), P.GetStandardPath(nil), P.GetRemotePath(nil)}, {})
        fails("must not be null", P.GetCombinePath, "a", nil)
        equal({P.GetRemotePath("/sd/x"), P.GetRemotePath("C:\\x"), P.GetRemotePath("jar://a\\b")}, {"file:///sd/x", "file:///C:/x", "jar://a/b"})
        equal({P.RemoveEmptyDirectory(TEMP .. "/tree"), P.RemoveEmptyDirectory(TEMP .. "/hollow"), P.RemoveEmptyDirectory(TEMP .. "/hollow")},
              {false, true, false})
        fails("Directory name is invalid.", P.RemoveEmptyDirectory, nil)
    )");
    EXPECT_TRUE(fs::exists(folder.Path("tree/a/b/file")) && fs::exists(folder.Path("outside/empty")));
    EXPECT_FALSE(fs::exists(folder.Path("tree/a/x")));
}

TEST_F(UtilityTest, RandomNumbersKeepToTheirRangesAndFollowTheSeed) {
    const auto draws = [&](const char* seed) {
        const std::string output =
            Play("print('<' .. qx.Utility.Random.GetRandom() .. '>')", {"--frames", "1", "--seed", seed}).output;
        return output.substr(output.rfind('<'));
    };
    EXPECT_EQ(draws("5"), draws("5"));
    EXPECT_NE(draws("5"), draws("6"));
    // The upper bound is exclusive, so -2 to 2 yields -2 to 1, but the empty range 5 to 5 returns
    // its start. Heads should come near 500 with a standard deviation of about 16, so chance alone
    // will hardly break the limits.
    Lua(R"(
        local R, seen, heads = qx.Utility.Random, {}, 0
        for _ = 1, 1000 do
            seen[R.GetRandom(-2, 2)] = true
            heads = heads + (R.GetRandomBool() and 1 or 0)
            assert(math.floor(R.GetRandomDouble()) == 0)
        end
        equal(seen, {[-2] = true, [-1] = true, [0] = true, true})
        assert(heads > 350 and heads < 650)
        equal({R.GetRandom(0), R.GetRandom(1), R.GetRandom(5, 5)}, {0, 0, 5})
        fails("out of range", R.GetRandom, -1)
        local buffer = ByteArray.New(16)
        R.GetRandomBytes(buffer)
        assert(tostring(buffer) ~= ("\0"):rep(16))
    )");
}

TEST_F(UtilityTest, TypesAndThePlatformByName) {
    Device(R"({"platform": "windows"})");
    Lua(R"(
        local A = qx.Utility.Assembly
        assert(A.GetType("qx.FileUtils") == qx.FileUtils and A.GetType("Engine.Camera, Engine") == Engine.Camera)
        equal({A.GetType("Engine.Camera, Game"), A.GetType("FileUtils")}, {})
        fails("Type name is invalid.", A.GetType, "")
        local game, engine = unpack(A.GetAssemblies())
        equal({game.FullName, #A.GetTypes()}, {"Game", #game:GetTypes() + #engine:GetTypes()})
        equal({qx.Utility.GetRuntimePlatformType(), qx.Utility.GetRuntimePlatformTypeName()}, {4, "window"})
    )");
}

} // namespace qx::test
