/*
 * Runs the real qx-pack, and the player on what it wrote, as separate processes in a temporary
 * folder, and judges them by exit status, printed text and the files left behind. The fixture's
 * helpers write a small source tree under src, start a pack of it into content and read back the
 * text that a start of the game finds. Tests of interrupted packs run the packer under strace,
 * which kills, stops or fails it at a chosen rename, and then check that the settings and the
 * expansion file still belong together. Others cover layout, links, broken trees and failed packs.
 */
#include "support/PlayerTest.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace qx::test {

// PackInto waits for a pack to end and gives its result, while StartPack hands back a running
// process, so that a test can meet the pack halfway. Both pack src: PackInto takes what the test
// wrote there with Source, and StartPack writes its own main script and text first.
class PackProgramTest : public PlayerTest {
protected:
    Process::Result PackInto(const std::string& output) {
        return Process::Run({ProgramPath("qx-pack"), folder.Path("src"), folder.Path(output)});
    }

    /// Starts a pack of a tree whose start says which text it found, with its expansion file where the player looks,
    /// under `tracing` when that is given.
    std::unique_ptr<Process> StartPack(const char* text, std::vector<std::string> tracing = {}) {
        return StartPack(text, std::move(tracing), {"--expansion", EXPANSION});
    }

    /// The same, with the pack's `options` in the place of the expansion file.
    std::unique_ptr<Process> StartPack(const char* text, std::vector<std::string> tracing,
                                       const std::vector<std::string>& options) {
        // The main script prints the text it loads and quits at once, so a line such as "found
        // old" or "found new" tells which pack a start of the game has read.
        Source("lua/Main.lua",
               R"(print("found " .. ManagerFacade.ResManager:LoadAsset("text/a.txt").text) Engine.Quit(0))");
        Source("assets/text/a.txt", text);
        // The packer's command goes behind the tracer's options, so the one vector runs strace
        // with the packer as its program, or the packer itself when `tracing` is empty.
        tracing.insert(tracing.end(), {ProgramPath("qx-pack"), folder.Path("src"), folder.Path("content")});
        tracing.insert(tracing.end(), options.begin(), options.end());
        return std::make_unique<Process>(tracing, std::vector<std::string>{"ASAN_OPTIONS=detect_leaks=0"});
    }

    /// Starts the player and gives the text it found, once it has checked that the expansion file and the settings
    /// in place go together.
    std::string Start() {
        const auto [status, said] = Launch({})->Wait();
        EXPECT_EQ(status, 0) << said;
        // sha256sum prints 64 hexadecimal digits before the file's name, and the settings must
        // hold those digits. The sum is taken after the player has ended, since a start may itself
        // move a waiting expansion file into place.
        const std::string sha256 = Process::Run({"sha256sum", EXPANSION}).output.substr(0, 64);
        EXPECT_THAT(folder.Read("content/qx_settings.json"), HasSubstr(sha256));
        const std::size_t found = said.find("found ");
        // "found " is 6 characters long: with "found old" and its newline at 9 past the start, the
        // length is 9 - 6 = 3, which gives "old". Without a match the whole output comes back, so
        // that a failed comparison shows what the player said instead.
        return found == std::string::npos ? said : said.substr(found + 6, said.find('\n', found) - found - 6);
    }

    /// The program that `tracer` runs, once the tracer has said that it stopped.
    static int Stopped(Process& tracer) {
        // The report has to come first: it shows that the program has halted, so the files stay as
        // they are until the test sends SIGCONT. That signal must go to strace's child and not to
        // strace, whose id is the one that Process gives, so the child's id is read from the
        // kernel's list of strace's children.
        tracer.WaitForLine("stopped by SIGSTOP");
        int traced = 0;
        std::ifstream(fmt::format("/proc/{0}/task/{0}/children", tracer.Id())) >> traced;
        return traced;
    }

    std::vector<std::string> ExpansionFolder() { return folder.Names(EXPANSION_FOLDER); }

    const std::string EXPANSION_FOLDER = "device/storage/Android/obb/com.vemo.qx";
    // Members are initialised in the order of their declaration, so this must stay below
    // EXPANSION_FOLDER. `folder` belongs to the base class and is ready before both.
    const std::string EXPANSION = folder.Path(EXPANSION_FOLDER + "/main.1.com.vemo.qx.obb");
    /// Strace's options for a pack: those of the real program, which the leak check cannot run under.
    const std::vector<std::string> STRACE = {"strace", "-f", "-e", "trace=/^rename"};
};

TEST_F(PackProgramTest, WritesTheLayoutAndTheSameBytesEachTime) {
    // Each file holds 3 + 200 = 203 bytes, which the size check at the end counts. The text is a
    // Lua comment, so the same bytes also pass as a script.
    for (const char* path : {"lua/Main.lua", "lua/UI/Login.lua", "assets/loose.txt", "assets/ui/deep/a.txt",
                             "assets/extra/b.txt", "qx_assets/raw"})
        Source(path, "-- " + std::string(200, 'x'));
    Source("res_config.json", "{}");
    Source("qx_settings.json", R"({"cdnUrl": "u"})");
    Source("archives.json", R"({"extra": {"optional": true}})");
    // What an earlier pack might have left in "one" and not in "two". If the pack kept any of it,
    // the comparison of the two folders below would name it.
    for (const char* stale : {"one/qx_bundles/stale.asb", "one/qx_assets/stale", "one/qx_config.json"})
        folder.Write(stale, "");
    ASSERT_EQ(PackInto("one").status, 0);
    // The second pack runs in another time zone and a little later. A zip entry carries a local
    // time, so a pack that stored the clock or the zone would give archives with other bytes.
    Process({"env", "TZ=Asia/Tokyo", ProgramPath("qx-pack"), folder.Path("src"), folder.Path("two")}).Wait();
    EXPECT_EQ(Process::Run({"diff", "-r", folder.Path("one"), folder.Path("two")}).output, "");

    // One path for each rule of the layout: a script gets a second chunk with 64 in its name, a
    // loose asset goes to root.asb, a folder under assets becomes an archive of its own name, and
    // one marked optional in archives.json moves to qx_optional.
    for (const char* path : {"qx_bundles/lua/UI/Login.lua", "qx_bundles/lua/UI/Login64.lua",
                             "qx_bundles/lua/Runtime/HotFix.lua", "qx_bundles/root.asb", "qx_bundles/android_ext.asb",
                             "qx_bundles/res_config.json", "qx_optional/extra.asb", "qx_assets/raw"})
        EXPECT_TRUE(folder.Exists(std::string("one/") + path)) << path;
    // The source's own settings keep their place at the front, and the pack adds its two. Without
    // an expansion file these are false and an empty text.
    EXPECT_EQ(folder.Read("one/qx_settings.json"), R"({"cdnUrl":"u","useObb":false,"obbSha256":""})");
    EXPECT_EQ(
        Process::Run({"unzip", "-p", folder.Path("one/qx_bundles/ui.asb"), "content/ui/deep/a.txt"}).output.size(),
        203u);
}

TEST_F(PackProgramTest, NeverClearsASourceTree) {
    // The source is the very qx_bundles folder that a pack into "out" would replace. It holds a
    // main script, so what the pack has to refuse is where the tree lies.
    folder.Write("out/qx_bundles/lua/Main.lua", "");
    EXPECT_EQ(Process::Run({ProgramPath("qx-pack"), folder.Path("out/qx_bundles"), folder.Path("out")}).status, 1);

    Source("lua/Main.lua", "");
    // This source has no qx_assets, and the output folder holds nothing else that a pack writes. A
    // folder that merely has the same name must then outlive the pack.
    folder.Write("other/qx_assets/art", "");
    ASSERT_EQ(PackInto("other").status, 0);
    EXPECT_TRUE(folder.Exists("other/qx_assets/art"));
}

TEST_F(PackProgramTest, AnExpansionFileTakesAllButTheConfiguration) {
    for (const char* path : {"lua/Main.lua", "assets/a.txt", "qx_assets/raw", "qx_config.json"})
        Source(path, "");
    const auto pack = [&](const std::string& expansion, const std::string& platform = "android") {
        return Process::Run({ProgramPath("qx-pack"), folder.Path("src"), folder.Path("out"), "--platform", platform,
                             "--expansion", folder.Path(expansion)});
    };
    // Both refusals come before the two good packs, so the listing of "out" below also shows that
    // they left nothing there.
    EXPECT_THAT(pack("src/one.obb").output, HasSubstr("lies in the source tree"));
    EXPECT_THAT(pack("one.obb", "ios").output, HasSubstr("only android"));
    // An exit status is never negative, so the sum is 0 just when both packs succeeded. The second
    // writes the same tree to another file and replaces the settings in "out".
    ASSERT_EQ(pack("one.obb").status + pack("two.obb").status, 0);
    EXPECT_EQ(Process::Run({"ls", folder.Path("out")}).output, "qx_config.json\nqx_settings.json\n");
    // The settings in "out" come from the pack that wrote two.obb, yet the sum is that of one.obb.
    // They agree only if both expansion files have the same bytes, so this checks repeatability as
    // well as the digest.
    const std::string sha256 = Process::Run({"sha256sum", folder.Path("one.obb")}).output.substr(0, 64);
    EXPECT_EQ(folder.Read("out/qx_settings.json"), R"({"useObb":true,"obbSha256":")" + sha256 + R"("})");
}

TEST_F(PackProgramTest, AnExpansionFileAndItsSettingsChangeTogether) {
    const auto pack = [&](const char* text, std::vector<std::string> tracing = {}) {
        return StartPack(text, std::move(tracing))->Wait();
    };
    // Whichever step ends the pack, a later start finds the old pair or the new one, and nothing left beside it.
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        // Each round starts from a whole "old" pair. From the second round on, this pack also has
        // to cope with whatever the killed pack of the round before left behind.
        ASSERT_EQ(pack("old").status, 0);
        std::vector<std::string> killing = STRACE;
        // The kill strikes as the call is entered, so the rename it hits does not happen. Each
        // round moves it to a later rename, until a round makes too few of them to be hit.
        killing.push_back(fmt::format("--inject=/^rename:signal=KILL:when={}", nth));
        const auto [status, output] = pack("new", killing);
        if (status == 0) {
            // The loop ends with the first pack that survives. If strace injected nothing, that
            // would be the very first one and the test would pass without testing; at least two
            // rounds must have been killed.
            ASSERT_GT(nth, 2) << "nothing was injected: " << output;
            break;
        }
        // A process that a signal ended is reported as 128 plus its number, so SIGKILL, which is
        // 9, gives 137.
        ASSERT_EQ(status, 128 + SIGKILL) << output;
        const auto [started, said] = Launch({})->Wait();
        EXPECT_EQ(started, 0) << said;
        const std::string sha256 = Process::Run({"sha256sum", EXPANSION}).output.substr(0, 64);
        EXPECT_THAT(folder.Read("content/qx_settings.json"), HasSubstr(sha256));
        // A start finds the new text only when the new settings were in place and the kill fell on
        // the rename of the expansion file. The player then finishes that swap itself, and says
        // so. At an earlier kill the old settings still count.
        if (said.find("found new") != std::string::npos) {
            EXPECT_THAT(said, HasSubstr("ended before its expansion file took its place"));
        } else {
            EXPECT_THAT(said, HasSubstr("found old"));
        }
        // The start has either used the staged file or removed it, so nothing but the expansion
        // file is left whichever rename was hit.
        EXPECT_THAT(ExpansionFolder(), ElementsAre("main.1.com.vemo.qx.obb"));
    }
}

TEST_F(PackProgramTest, APackFirstFinishesTheSwapThatTheSettingsInPlaceStandFor) {
    // The next pack finishes it, whether its own expansion file goes to the same place, to another or nowhere.
    const std::vector<std::string> packs[] = {
        {"--expansion", EXPANSION}, {"--expansion", folder.Path("other.obb")}, {}};
    for (const std::vector<std::string>& options : packs) {
        // The last entry of `packs` is empty, and back() on an empty vector is undefined, so that
        // round gets a name of its own.
        SCOPED_TRACE(options.empty() ? "none" : options.back());
        ASSERT_EQ(StartPack("old")->Wait().status, 0);
        // Killed once its settings have taken their place.
        std::vector<std::string> killing = STRACE;
        killing.push_back("--inject=rename:signal=KILL:when=3"); // the expansion file's own, after the settings'
        const auto killed = StartPack("new", killing)->Wait();
        ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.output;
        // The old expansion file and the new one that waits beside it. The settings in place
        // already carry the digest of the waiting one, so removing it now would leave them without
        // their file.
        ASSERT_EQ(ExpansionFolder().size(), 2u);
        // The next pack meets a full disk before its own settings.
        std::vector<std::string> full = STRACE;
        // renameat2 is the call that puts a pack's settings in place. Failing it lets the pack get
        // past its repair of the earlier swap, but not as far as its own result.
        full.push_back("--inject=renameat2:error=ENOSPC");
        const auto [status, output] = StartPack("newer", full, options)->Wait();
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr("No space left on device"));
        EXPECT_THAT(output, HasSubstr("ended before its expansion file took its place"));
        EXPECT_THAT(ExpansionFolder(), ElementsAre("main.1.com.vemo.qx.obb"));

        // Neither "old", which would mean that the swap was never finished, nor "newer", whose
        // pack failed. Start also checks that the digest in the settings is that of the file now
        // in place.
        EXPECT_EQ(Start(), "new");
    }
}

TEST_F(PackProgramTest, APackWithoutAnExpansionFileClearsWhatKilledPacksLeftBesideTheLastOne) {
    ASSERT_EQ(StartPack("old")->Wait().status, 0);
    // Killed as it staged its expansion file, which it leaves as a copy cut short.
    std::vector<std::string> killing = STRACE;
    killing.push_back("--inject=rename:signal=KILL:when=1");
    const auto killed = StartPack("new", killing)->Wait();
    ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.output;
    // The old expansion file and the unfinished copy. Without this check the clean-up below could
    // pass with nothing to clean.
    ASSERT_EQ(ExpansionFolder().size(), 2u);
    // Beside it, the staged file of a pack that was killed later, and that of a pack that still runs.
    const std::string dead = "main.1.com.vemo.qx.obb.packing-" + std::string(64, 'a');
    const std::string running = "main.1.com.vemo.qx.obb.packing-" + std::string(64, 'b');
    // Not by folder.Write, whose own clean of the folder would take the killed pack's copy.
    for (const std::string& made : {dead, running})
        std::ofstream(folder.Path(EXPANSION_FOLDER + "/" + made)) << made;
    // A lock on the file is what marks its pack as running, so the test plays that pack by holding
    // one. The descriptor has to stay open until the pack under test has ended, because closing it
    // gives up the lock.
    const int holder = open(folder.Path(EXPANSION_FOLDER + "/" + running).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);

    // No --expansion is given, so the pack must know from the earlier ones where to look for
    // leftovers.
    const auto [status, output] = StartPack("plain", {}, {})->Wait();
    close(holder);
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("removed what a pack that ended early left beside '" + EXPANSION + "'"));
    // The unfinished copy and the unlocked file are gone. The old expansion file stays although
    // the new settings no longer use it, and so does the file under the lock.
    EXPECT_THAT(ExpansionFolder(), ElementsAre("main.1.com.vemo.qx.obb", running));
    // Start would fail here: it wants the expansion file's digest in the settings, and a pack
    // without an expansion file does not write one.
    EXPECT_THAT(Launch({})->Wait().output, HasSubstr("found plain"));
}

TEST_F(PackProgramTest, ASecondPackIntoTheSameFolderEndsAndTouchesNothing) {
    ASSERT_EQ(StartPack("old")->Wait().status, 0);
    // Stopped as it writes its second file of the new pack beside the old one.
    std::vector<std::string> stopped = STRACE;
    stopped.push_back("--inject=rename:signal=STOP:when=2");
    const auto first = StartPack("new", stopped, {});
    const int packer = Stopped(*first);
    const auto listing = [&] {
        // Path and size of everything but the source tree, names with a leading dot included. A
        // file that the second pack added, removed or cut short would change the text.
        return Process::Run({"find", folder.Path(), "-path", "*/src", "-prune", "-o", "-printf", "%p %s\n"}).output;
    };
    const std::string written = listing();
    // Makes sure that the first pack really is halfway, with its new files in a folder beside the
    // old content. Otherwise two equal listings would prove little.
    ASSERT_THAT(written, HasSubstr("/.content.packing/"));

    // Into the same folder, by another name for it.
    std::filesystem::create_symlink("content", folder.Path("link"));
    // The expansion file has another path too, so the two packs share nothing but the folder
    // behind the link. The first is stopped, so a second pack that waited for it instead of giving
    // up would hang the test here.
    const auto second = Process::Run(
        {ProgramPath("qx-pack"), folder.Path("src"), folder.Path("link"), "--expansion", folder.Path("other.obb")});
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.output,
                HasSubstr("cannot pack into '" + folder.Path("link") + "': another qx-pack is writing it"));
    // The link was made after the first listing and has to go before the second, or the two would
    // differ by the test's own doing.
    std::filesystem::remove(folder.Path("link"));
    EXPECT_EQ(listing(), written);

    kill(packer, SIGCONT);
    const auto [status, output] = first->Wait();
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(Launch({})->Wait().output, HasSubstr("found new"));
    // The folder of the unfinished pack is gone, and other.obb was never written. "data" comes
    // from the player and "device" holds the old expansion file.
    EXPECT_THAT(folder.Names(""), ElementsAre(".content.expansion", "content", "data", "device", "src"));
}

TEST_F(PackProgramTest, AStartWhileAPackRunsFindsTheOldPairOrTheNew) {
    ASSERT_EQ(StartPack("old")->Wait().status, 0);
    // Stopped once its expansion file waits beside the old one, then once its settings are in place.
    std::vector<std::string> stopped = STRACE;
    // SIGSTOP takes hold when the call returns, so unlike a killed rename, a stopped one has been
    // done. The first stop therefore finds the new expansion file waiting, and the second finds
    // the new settings in place.
    stopped.insert(stopped.end(), {"--inject=rename:signal=STOP:when=1", "--inject=renameat2:signal=STOP"});
    const auto pack = StartPack("new", stopped);
    const int packer = Stopped(*pack);
    // The old pair still counts, and this start must leave the waiting file alone, because the
    // pack needs it once it goes on.
    EXPECT_EQ(Start(), "old");
    kill(packer, SIGCONT);
    Stopped(*pack);
    // The packer stands still, so for the digests to match, this start must have moved the waiting
    // expansion file into place itself.
    EXPECT_EQ(Start(), "new");
    kill(packer, SIGCONT);
    // The pack wakes to find its last step already done by the player, and has to take that as
    // success.
    const auto [status, output] = pack->Wait();
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(Start(), "new");
    EXPECT_THAT(ExpansionFolder(), ElementsAre("main.1.com.vemo.qx.obb"));
}

TEST_F(PackProgramTest, AStartThatAWholePackOvertakesEndsWithAnError) {
    ASSERT_EQ(StartPack("old")->Wait().status, 0);
    // Stopped once it has read the settings, as it looks for the expansion file; a whole pack runs meanwhile.
    Process player({"strace", "-f", "-P", EXPANSION, "-e", "trace=newfstatat,statx",
                    "--inject=newfstatat,statx:signal=STOP:when=1", ProgramPath("qx-player"), "--headless", "--content",
                    folder.Path("content"), "--data", folder.Path("data"), "--device", folder.Path("device")},
                   {"ASAN_OPTIONS=detect_leaks=0"});
    const int started = Stopped(player);
    ASSERT_EQ(StartPack("new")->Wait().status, 0);
    kill(started, SIGCONT);
    const auto [status, output] = player.Wait();
    // The player holds the old settings in memory while the file on disk is new. It has to notice
    // and end before the main script prints anything, rather than run a mixed pair.
    EXPECT_EQ(status, 1) << output;
    EXPECT_THAT(output, HasSubstr("the content changed while the game started"));
    EXPECT_THAT(output, HasSubstr("start the game again"));
    EXPECT_THAT(output, Not(HasSubstr("found")));
    // The pair on disk was whole all along, so a fresh start needs no repair.
    EXPECT_EQ(Start(), "new");
}

TEST_F(PackProgramTest, ALinkToAFolderIsPackedThrough) {
    Source("lua/Main.lua", "");
    folder.Write("target/mine.txt", "kept");
    std::filesystem::create_symlink("target", folder.Path("out"));
    ASSERT_EQ(PackInto("out").status, 0);
    // A trailing slash makes the system follow the link, where the bare name stands for the link
    // itself. Both spellings must lead to the same folder and leave the link a link.
    ASSERT_EQ(PackInto("out/").status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("out")));
    EXPECT_EQ(Process::Run({"ls", folder.Path("target")}).output, "mine.txt\nqx_bundles\nqx_settings.json\n");

    // x/out is deep/x/out, whose ../real is deep/real, not the real beside x.
    std::filesystem::create_directories(folder.Path("deep/x"));
    std::filesystem::create_symlink("deep/x", folder.Path("x"));
    std::filesystem::create_symlink("../real", folder.Path("deep/x/out"));
    ASSERT_EQ(PackInto("x/out").status, 0);
    EXPECT_TRUE(folder.Exists("deep/real/qx_settings.json"));
    EXPECT_FALSE(folder.Exists("real"));
    // And x/../up is deep/up.
    ASSERT_EQ(PackInto("x/../up/").status, 0);
    EXPECT_TRUE(folder.Exists("deep/up/qx_settings.json"));
    EXPECT_FALSE(folder.Exists("up"));

    std::filesystem::create_symlink("loop", folder.Path("loop"));
    const auto [status, output] = PackInto("loop");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("loop': it is a link that leads round a loop of links"));
}

TEST_F(PackProgramTest, PacksAndRunsALongScriptWithA64BitLiteral) {
    // Enough to make the syntax check collect garbage after the literal has loaded the FFI library.
    std::string script = "local big = 5LL\n";
    for (int i = 0; i < 150; ++i)
        script += fmt::format("local function f{0}() return {0} end\n", i);
    // f149 is the last function made and returns 149, so the sum is 5 + 149 = 154, still a 64-bit
    // value, which prints with the suffix LL.
    const auto [status, output] = Play(script + "print(tostring(big + f149()), type(big))");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr("154LL    cdata"));
}

TEST_F(PackProgramTest, RefusesABrokenTreeAndWritesNothing) {
    const std::array<const char*, 3> cases[] = {
        {"lua/A.lua", "\nif then", "lua/A.lua:2:"},
        {"lua/Main64.lua", "", "64-bit chunk of lua/Main.lua"},
        {"archives.json", R"({"ui": {"needs": ["gone"]}})", "archives.json: there is no archive 'gone'"},
        {"assets/ui/a.template", "{", "assets/ui/a.template: not valid JSON"},
        {"assets/ui/a.bank", R"([{"path": "e", "sample": "a.txt"}])",
         "assets/ui/a.bank: event 'e': its sample is no WAV"},
        {"assets/text/\xFF.txt", "", "'content/text/\xFF.txt' to a zip file: a name in a zip file is UTF-8 text"},
    };
    for (const auto& [path, content, message] : cases) {
        // A fresh tree for each case, or the fault of the case before would still be there and
        // might be the one reported.
        folder.Remove("src");
        Source("lua/Main.lua", "");
        Source("assets/ui/a.txt", "");
        Source(path, content);
        const auto [status, output] = PackInto("out");
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr(message));
        // The folder must not even be created, so the checks have to come before the first write
        // to it.
        EXPECT_FALSE(folder.Exists("out"));
    }
}

TEST_F(PackProgramTest, RefusesEveryBrokenReferenceOfTheAssetsInOneRun) {
    Source("lua/Main.lua", "");
    Source("archives.json", R"({"ui": {"needs": ["shared"]}})");
    // Source makes the folder, and the empty file is then overwritten. A real picture is needed
    // because the pack measures it: its 1140 x 720 pixels appear in an expected message.
    Source("assets/shared/a.png", "");
    std::filesystem::copy_file(RepositoryPath("samples/parkour/assets/parkour/props.png"),
                               folder.Path("src/assets/shared/a.png"),
                               std::filesystem::copy_options::overwrite_existing);
    // The template that the others refer to: "#Hand" names its child, while "#Foot" names nothing.
    Source("assets/shared/hand.template", R"({"name": "Unit", "children": [{"name": "Hand"}]})");
    Source("assets/other/far.txt", "");
    // Uses the same kinds of reference as the broken files below, but with targets that exist, in
    // its own archive or in "shared", which "ui" needs. It must not be reported.
    Source("assets/ui/good.template", R"({"template": {"$asset": "shared/hand.template"}, "components": [
        {"class": "Engine.SpriteRenderer", "sprite": {"$asset": "shared/a.png"}, "sortingOrder": 2},
        {"class": "Engine.SpriteMask", "sprite": {"$asset": "ui/c.spriteatlas#in"}}],
        "children": [{"template": {"$asset": "shared/hand.template#Hand"}}]})");
    // Nine of the 16 faults. "parkourPlayerController" is sound, since B is a child of the root,
    // and only "B/C" leads nowhere.
    Source("assets/ui/a.template", R"({"name": "A", "children": [{"name": "B", "positon": 1}], "components": [
        {"class": "Engine.SpriteRenderer", "sprit": 1, "sprite": {"$asset": "shared/none.png"}},
        {"class": "qx.Nope"}, {"class": "qx.FileUtils"},
        {"class": "qx.ParkourController", "parkourCamera": {"$object": "B/C"}, "parkourPlayerController": {"$object": "B"}},
        {"class": "Engine.SpriteMask", "sprite": {"$asset": "other/far.txt"}},
        {"class": "Engine.SpriteMask", "sprite": {"$asset": "ui/c.spriteatlas#none"}},
        {"class": "Engine.SpriteMask", "sprite": {"$asset": "shared/a.png#in"}}]})");
    Source("assets/ui/g.template", R"({"children": [{"template": {"$asset": "shared/hand.template#Foot"}}]})");
    // In a scene, paths start at the top, so "Boss/Hand" reaches the child that the template
    // brings along, and a bare "Hand" does not.
    Source("assets/ui/b.scene", R"({"objects": [{"name": "Boss", "template": {"$asset": "shared/hand.template"},
        "components": [{"class": "qx.ParkourController", "parkourCamera": {"$object": "Boss/Hand"},
            "parkourPlayerController": {"$object": "Hand"}}]}]})");
    // "in" fits. "out" is 100000 pixels wide in a texture of 1140, and "flat" has no width.
    Source("assets/ui/c.spriteatlas", R"({"texture": {"$asset": "shared/a.png"},
        "sprites": {"in": [0, 0, 4, 4], "out": {"rect": [1, 1, 100000, 1]}, "flat": [0, 0, 0, 4]}})");
    Source("assets/ui/d.material", R"({"shader": "Engine/Nothing"})");
    Source("assets/ui/e.material", R"({"shader": "Engine/Sprite"})");
    // Three vertices have the indices 0 to 2, so the 3 points past the last one.
    Source("assets/ui/f.mesh", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 3]})");
    Source("assets/ui/h.shader", "@shader Mine\n@property mat4 _M\n@pass\n");
    const auto [status, output] = PackInto("out");
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(folder.Exists("out"));
    // The count guards against faults beyond those listed below, which the search for single
    // messages would not notice.
    EXPECT_THAT(output, HasSubstr("the tree has 16 faults, which the player would meet:\n"));
    for (const char* fault : {
             "assets/ui/a.template: children[0].positon: a scene object has no member 'positon'",
             "assets/ui/a.template: components[0].sprit: Engine.SpriteRenderer has no member 'sprit'",
             "assets/ui/a.template: components[0].sprite: no archive holds 'shared/none.png'",
             "assets/ui/a.template: components[1].class: there is no class 'qx.Nope'",
             "assets/ui/a.template: components[2].class: qx.FileUtils is not a component",
             "assets/ui/a.template: components[4].sprite: 'other/far.txt' lies in the archive 'other', which 'ui' "
             "does not need",
             "assets/ui/a.template: components[3].parkourCamera: there is no object at 'B/C' below the template's root",
             "assets/ui/b.scene: objects[0].components[0].parkourPlayerController: there is no object at 'Hand' from "
             "the top",
             "assets/ui/a.template: components[5].sprite: the atlas 'ui/c.spriteatlas' has no sprite 'none'",
             "assets/ui/a.template: components[6].sprite: 'shared/a.png' has no parts",
             "assets/ui/g.template: children[0].template: the template 'shared/hand.template' has no object at 'Foot'",
             "assets/ui/c.spriteatlas: sprites.out.rect: [1, 1, 100000, 1] is no rectangle of pixels inside the "
             "texture 'shared/a.png', of 1140 x 720",
             "assets/ui/c.spriteatlas: sprites.flat: [0, 0, 0, 4] is no rectangle of pixels inside the texture",
             "assets/ui/h.shader: line 2: a property needs a kind",
             "assets/ui/d.material: shader: there is no shader 'Engine/Nothing'",
             "assets/ui/f.mesh: triangles: a mesh's triangles need three indices each, all below 3",
         })
        EXPECT_THAT(output, HasSubstr(fault));
    EXPECT_THAT(output, Not(HasSubstr("good.template")));
}

TEST_F(PackProgramTest, AFailedPackLeavesTheEarlierOneAsItWas) {
    Source("lua/Main.lua", "");
    Source("assets/ui/a.txt", "first");
    folder.Write("out/mine.txt", "kept");
    ASSERT_EQ(PackInto("out").status, 0);
    // Names alone, so a file rewritten under the same name does not show. The text read back from
    // the archive below covers that.
    const auto listing = [&] { return Process::Run({"find", folder.Path("out"), "-type", "f"}).output; };
    const std::string packed = listing();

    Source("assets/ui/a.txt", "second");
    Source("lua/Broken.lua", "if then");
    EXPECT_EQ(PackInto("out").status, 1);
    // With the broken script gone, the next pack can fail only over its expansion path: src/.. is
    // the temporary folder itself.
    folder.Remove("src/lua/Broken.lua");
    const auto expansion = Process::Run(
        {ProgramPath("qx-pack"), folder.Path("src"), folder.Path("out"), "--expansion", folder.Path("src/..")});
    EXPECT_EQ(expansion.status, 1);
    EXPECT_THAT(expansion.output, HasSubstr("is a folder: give the path of the file to write"));
    EXPECT_EQ(listing(), packed);
    // The source already says "second", so "first" shows that neither failed pack touched the
    // archive.
    EXPECT_EQ(Process::Run({"unzip", "-p", folder.Path("out/qx_bundles/ui.asb"), "content/ui/a.txt"}).output, "first");

    ASSERT_EQ(PackInto("out/").status, 0);
    EXPECT_EQ(Process::Run({"unzip", "-p", folder.Path("out/qx_bundles/ui.asb"), "content/ui/a.txt"}).output, "second");
    EXPECT_EQ(folder.Read("out/mine.txt"), "kept");
    // With -A, names that begin with a dot are listed too, so the failed packs have left no
    // working folder beside the output.
    EXPECT_EQ(Process::Run({"ls", "-A", folder.Path()}).output, "out\nsrc\n");
}

TEST_F(PackProgramTest, ALinkMayNeitherLeaveTheSourceTreeNorLeadToNothing) {
    Source("lua/Main.lua", "");
    Source("assets/ui/a.txt", "inside");
    // A link that stays inside the tree is packed as the text it leads to, under its own name.
    std::filesystem::create_symlink("a.txt", folder.Path("src/assets/ui/b.txt"));
    ASSERT_EQ(PackInto("out").status, 0);
    EXPECT_EQ(Process::Run({"unzip", "-p", folder.Path("out/qx_bundles/ui.asb"), "content/ui/b.txt"}).output, "inside");

    // A file and a folder outside the tree, a folder above the link, which could be walked without
    // end, a target that does not exist, and a link to itself.
    for (const auto& [target, said] : {std::pair{"/etc/passwd", "which lies outside the source tree"},
                                       {"/", "which lies outside the source tree"},
                                       {"..", "a folder that holds it"},
                                       {"gone.txt", "ui/gone.txt, which is not there: mend or remove the link"},
                                       {"link", "ui/link, which leads round a loop of links: mend or remove"}}) {
        const std::string link = folder.Path("src/assets/ui/link");
        // create_symlink fails when the name is taken. remove takes away the link and not its
        // target, and in the first round, with nothing there, it does no harm.
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
        const auto [status, output] = PackInto("other");
        EXPECT_EQ(status, 1) << target;
        EXPECT_THAT(output, HasSubstr(link + " is a link to ")) << target;
        EXPECT_THAT(output, HasSubstr(said)) << target;
        // No earlier pack wrote to "other", so its absence shows that the link was refused before
        // any output was made.
        EXPECT_FALSE(folder.Exists("other")) << target;
    }
}

} // namespace qx::test
