/*
 * Checks where Lua chunks are loaded from and how damaged ones are refused. Chunk builds the
 * stored form, Place writes it under the name that suits the process, and scripts then load
 * modules through require and dofile. Patched files take precedence over shipped ones, and table
 * files have a folder of their own once its path is set.
 */
#include "engine/core/LittleEndian.h"
#include "luahost/SimpleLuaFileUtils.h"
#include "support/GameTest.h"
#include "support/Throws.h"

namespace qx::test {
namespace {

// The layout is decoded length, then stored length, four bytes each with the low byte first, then
// the data.
std::string Chunk(int decodedLength, int storedLength, std::string_view data) {
    Bytes header;
    AppendLittleEndian32(header, decodedLength);
    AppendLittleEndian32(header, storedLength);
    return std::string(AsText(header)).append(data);
}

class ChunkLoaderTest : public GameTest {
protected:
    void Place(const std::string& stem, std::string_view source) {
        const int length = static_cast<int>(source.size());
        // Equal lengths mark data that is stored as it is; the trailing text checks that bytes
        // after the stored length are not read as code.
        folder.Write(stem + (SimpleLuaFileUtils::is64BitProcess ? "64.lua" : ".lua"),
                     Chunk(length, length, source) + "ignored");
    }

    const std::string patch = "data/qx_patch_android/qx_bundles/lua/";
};

} // namespace

TEST_F(ChunkLoaderTest, EachChunkComesFromItsFolder) {
    Source("lua/Main.lua", "main = 'shipped'");
    for (const char* name : {"UI/Login", "UI/Shop", "Tables/Item", "Tables/Hero"})
        Source(fmt::format("lua/{}.lua", name), "return 'shipped' -- " + std::string(100, 'x'));
    Place(patch + "Main", "return 'patched'");
    Place(patch + "UI/Shop", "return 'patched'");
    Place(patch + "Runtime/HotFix", "HotFix.Set('qx.FileUtils', 'MD5', 4, function() return 'mended' end)");
    Place("tables/Item", "return 'table'");
    // The shipped Main has run at start, while require finds the patched one. HotFix runs without
    // a require in this test and replaces MD5. Tables/Item stays shipped until
    // PersistentDataTablePath is set; Tables/Hero has no file there and falls back.
    Lua(R"(
        equal({main, require "Main", require "UI.Login", dofile "UI/Shop.lua", qx.FileUtils.MD5("")}, {"shipped", "patched", "shipped", "patched", "mended"})
        equal(dofile "Tables/Item", "shipped")
        qx.ResUtility.PersistentDataTablePath = TEMP .. "/tables"
        equal({dofile "Tables/Item", dofile "Tables/Hero"}, {"table", "shipped"})
        fails("no chunk 'UI/None'", require, "UI.None")
        equal({require("cjson.safe").decode("{"), require("cjson").encode({1}), require("lpeg").P("a"):match("a")}, {nil, "[1]", 2})

        Parkour = {Report = function(arg) got = arg end}
        local manager, argument = LuaManager.Instance, {}
        manager:CallFunction("Parkour.Report", argument, false)
        assert(got == argument and manager:GetLuaFunction("Parkour.None.x", true) == nil)
    )");
    EXPECT_THAT(Log(), HasSubstr("Lua function Parkour.None.x not exists"));
}

TEST_F(ChunkLoaderTest, DamageIsRefusedByName) {
    constexpr const char* CORRUPTED = "inputBuffer size is invalid or has been corrupted";
    // The last case passes the length checks and fails in decoding, which is tried because 100
    // differs from 4.
    for (const auto& [file, message] : {std::pair{std::string(7, '\0'), "inputBuffer size is invalid"},
                                        {Chunk(4, 5, "abcd"), "gives 4 bytes, stored in 5, and 4 follow it"},
                                        {Chunk(-1, 4, "abcd"), CORRUPTED},
                                        {Chunk(4, -1, "abcd"), CORRUPTED},
                                        {Chunk(INT32_MAX, 4, "abcd"), CORRUPTED},
                                        {Chunk(100, 4, "\xFF\xFF\xFF\xFF"), "LZ4"}}) {
        const ByteView bytes = AsBytes(file);
        EXPECT_FAILS(SimpleLuaFileUtils::Unwrap(bytes), message);
    }
    folder.Write(patch + "Bad.lua", "x");
    folder.Write(patch + "Bad64.lua", "x");
    // The first call checks the path in the message and the second the reason; since the second
    // fails as well, a failed load is not remembered as loaded.
    Lua(R"lua(
        fails("/qx_patch_android/qx_bundles/lua/Bad", require, "Bad")
        fails("shorter than its 8-byte header (1)", require, "Bad")
    )lua");
}

} // namespace qx::test
