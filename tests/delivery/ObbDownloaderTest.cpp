#include "apps/pack/Packer.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/TextElement.h"
#include "engine/net/OutputFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/LuaState.h"
#include "peers/Nginx.h"
#include "resources/GenObb.h"
#include "support/DeviceCalls.h"
#include "support/GameTest.h"

#include <filesystem>
#include <thread>

namespace qx::test {
namespace {

namespace fs = std::filesystem;

const std::string REMOTE = "client_obb/" + GenObb::OBB_NAME + ".main.obb";
const std::string OBB = "device/storage/Android/obb/com.vemo.qx/main.1.com.vemo.qx.obb", TMP = OBB + ".tmp";
constexpr const char* ERROR_DIALOG = R"(["Tips","Download failed. Please retry it.","OK"])";

} // namespace

class ObbDownloaderThreadedTest : public GameTest {
protected:
    ObbDownloaderThreadedTest() {
        Source("qx_settings.json", fmt::format(R"({{"cdnUrl": "{}"}})", cdn.Url()));
        Source("qx_assets/ballast", std::string(3 << 20, 'b'));
        Source("assets/text/a.txt", "out of the expansion file");
        Source("lua/Main.lua", R"(print(ManagerFacade.ResManager:LoadAsset("text/a.txt").text) Engine.Quit(0))");
        Repack();
        cdn.Serve(REMOTE, file);
    }

    void Repack() {
        qx::Pack({.source = folder.Path("src"), .output = folder.Path("content"), .expansion = folder.Path("obb")});
        file = folder.Read("obb");
    }

    void StepUntilScriptsRun() {
        StepUntil(LuaState::Exists, "the scripts");
        EXPECT_THAT(Log(), HasSubstr("out of the expansion file"));
        EXPECT_TRUE(folder.Read(OBB) == file);
        EXPECT_FALSE(folder.Exists(TMP));
    }

    /// The requests as "<method> <range> <status>;", once there are that many.
    std::string Requests(int count) {
        StepUntil([&] { return std::ranges::count(cdn.Requests(), '\n') >= count; }, "the requests");
        return ReplaceAll(ReplaceAll(cdn.Requests(), " /" + REMOTE, ""), "\n", ";");
    }

    /// Flag files steer it: "slow", "broken-HEAD" and "broken-GET".
    Nginx cdn{R"(
        if (-f $document_root/slow) { set $limit_rate 20k; }
        if (-f $document_root/broken-$request_method) { return 503; }
    )"};
    std::string file;
    DeviceCalls calls{folder};
};

TEST_F(ObbDownloaderThreadedTest, TheRealPlayerSurvivesACutAndARestart) {
    Device(R"({"answers": {"permissions.request": [{"granted": false}, {}]}})");
    const auto awaitGrowth = [&] {
        const std::int64_t before = OutputFile::LengthOf(folder.Path(TMP));
        for (const auto end = std::chrono::steady_clock::now() + PATIENCE;
             OutputFile::LengthOf(folder.Path(TMP)) == before;
             std::this_thread::sleep_for(std::chrono::milliseconds(5)))
            ASSERT_LT(std::chrono::steady_clock::now(), end);
    };
    cdn.Serve("slow", "");
    auto player = Launch({"--screenshot", folder.Path("screen.png")});
    awaitGrowth();

    // The server cuts a connection whose file shrinks under it.
    fs::create_hard_link(cdn.PathOf(REMOTE), cdn.PathOf("being-sent"));
    Files::Write(cdn.PathOf(REMOTE), AsBytes(file));
    fs::resize_file(cdn.PathOf("being-sent"), 0);
    player->WaitForLine("[obb] download error.");
    awaitGrowth();
    EXPECT_EQ(player->Stop(SIGTERM).status, 0);
    const Picture screen = Picture::Decode(Files::Read(folder.Path("screen.png")));
    EXPECT_GT(std::ranges::count_if(screen.Pixels(), [&](auto pixel) { return pixel != screen.At(0, 0); }), 500);

    player = Launch({});
    awaitGrowth();
    player->Stop(SIGKILL);
    const std::size_t kept = folder.Read(TMP).size();

    fs::remove(cdn.PathOf("slow"));
    const auto [status, output] = Launch({})->Wait();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output,
                testing::ContainsRegex("pause = True, _androidWaitResume = True.*pause = False.*out of the exp"));
    EXPECT_THAT(cdn.Requests(), HasSubstr(fmt::format("bytes={}- 206", kept)));
    EXPECT_EQ(calls.Mentions(R"(["Tips","Ask for permission to store expansion file.","OK"])"), 1);
    EXPECT_EQ(calls.Mentions("WRITE_EXTERNAL_STORAGE"), 2);
}

TEST_F(ObbDownloaderThreadedTest, AReadableFileStartsTheScriptsInTheFirstFrame) {
    folder.Write(OBB, file);
    Start();
    EXPECT_THAT(Log(), HasSubstr("out of the expansion file"));
    EXPECT_EQ(calls.Mentions("WRITE_EXTERNAL_STORAGE\"]"), 0);
    Lua(R"(
        equal(#qx.ResUtility.ReadStreamingAssetsFile("qx_assets/ballast"), 3 * 2 ^ 20)
        assert(qx.ResUtility.ReadStreamingAssetsFile("qx_settings.json"))
    )");
}

TEST_F(ObbDownloaderThreadedTest, AnUnreadableFileWaitsForThePermission) {
    Device(
        R"({"obbNeedsPermission": true, "answers": {"permissions.request": [{"granted": false}, {"granted": false}, {}]}})");
    folder.Write(OBB, file);
    StepUntilScriptsRun();
    EXPECT_EQ(calls.Mentions("Ask for permission to read expansion file."), 2);
    EXPECT_THAT(Log(), Not(HasSubstr("[obb] download start")));
}

TEST_F(ObbDownloaderThreadedTest, ADamagedFileAndAnOverlongTemporaryOneAreReplaced) {
    folder.Write(OBB, "no zip");
    folder.Write(TMP, file + "x");
    StepUntilScriptsRun();
    EXPECT_EQ(Requests(2), "HEAD - 200;GET bytes=0- 206;");
}

TEST_F(ObbDownloaderThreadedTest, ACompleteTemporaryFileIsMovedWithoutADownload) {
    GenObb::DEBUG = true;
    cdn.Serve(ReplaceAll(REMOTE, "/", "/test/"), file);
    folder.Write(TMP, file);
    StepUntilScriptsRun();
    EXPECT_EQ(Requests(1), "HEAD /" + ReplaceAll(REMOTE, "/", "/test/") + " - 200;");
    EXPECT_THAT(folder.Read("device/calls.log"),
                testing::ContainsRegex("client_flow_obb_001.*Launch.*client_flow_obb_002"));
}

TEST_F(ObbDownloaderThreadedTest, AForeignFileIsNeverMovedIntoPlace) {
    folder.Write(TMP, std::string(file.size(), 'x'));
    Source("lua/Main.lua", "");
    Repack(); // The CDN's file is now another build's.
    Device(R"({"answers": {"dialog.show": {"pending": true}}})");
    StepUntil([&] { return calls.Mentions(ERROR_DIALOG) == 1; });
    EXPECT_EQ(Requests(5), "HEAD - 200;GET bytes=0- 206;GET bytes=0- 206;GET bytes=0- 206;GET bytes=0- 206;");
    EXPECT_THAT(Log(), HasSubstr("SHA-256"));
    EXPECT_FALSE(folder.Exists(OBB) || folder.Exists(TMP) || LuaState::Exists());
}

TEST_F(ObbDownloaderThreadedTest, FiveFailuresBringADialogWhoseButtonStartsAgain) {
    folder.Write(TMP, file.substr(0, 3 << 19));
    cdn.Serve("broken-HEAD", "");
    cdn.Serve("broken-GET", "");
    StepUntil([&] { return calls.Mentions(ERROR_DIALOG) == 2; });
    fs::remove(cdn.PathOf("broken-HEAD"));
    StepUntil([&] { return calls.Mentions(ERROR_DIALOG) == 3; });
    const Handle<TextElement> text = SceneObject::FindComponent<TextElement>();
    EXPECT_EQ(text->Text(), fmt::format("1.50m/{:.2f}m\nDownloading expansion file... ",
                                        static_cast<double>(file.size()) / (1 << 20)));
    fs::remove(cdn.PathOf("broken-GET"));
    StepUntilScriptsRun();

    std::string expected;
    for (int i = 0; i < 16; ++i)
        expected += i < 10 ? "HEAD - 503;" : i == 10 ? "HEAD - 200;" : "GET bytes=1572864- 503;";
    EXPECT_EQ(Requests(17), expected + "GET bytes=1572864- 206;");
    EXPECT_EQ(text->Text(), "Download completed.");
    EXPECT_FALSE(text->IsRunning());
}

TEST_F(ObbDownloaderThreadedTest, AFailedMoveBringsTheDialogAndAFreshDownload) {
    folder.Write(OBB + "/in-the-way", "");
    StepUntil([&] { return calls.Mentions(ERROR_DIALOG) == 1; });
    EXPECT_THAT(Log(), HasSubstr("[obb] move error, "));
    EXPECT_FALSE(folder.Exists(TMP));
    folder.Remove(OBB);
    StepUntilScriptsRun();
}

TEST_F(ObbDownloaderThreadedTest, AMissingSettingIsNamedOnceAndEndsTheStart) {
    folder.Remove("src/qx_settings.json");
    Repack();
    StepUntil([&] { return Application::IsQuitting(); });
    Step(3);
    const std::string log = Log(), missing = R"(the setting "cdnUrl" is missing)";
    EXPECT_THAT(log, HasSubstr(missing));
    EXPECT_EQ(log.find(missing), log.rfind(missing));
    EXPECT_EQ(calls.Mentions(ERROR_DIALOG), 0);
    EXPECT_EQ(Application::ExitStatus(), 1);
    ExpectEscaped(1);
}

} // namespace qx::test
