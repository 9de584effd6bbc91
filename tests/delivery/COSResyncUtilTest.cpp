#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/FileUtils.h"
#include "peers/Nginx.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <filesystem>

namespace qx::test {

class COSResyncUtilThreadedTest : public GameTest {
protected:
    COSResyncUtilThreadedTest() {
        Source("qx_settings.json", fmt::format(R"({{"cdnUrl": "{}"}})", cdn.Url()));
        Source("lua/Main.lua", fmt::format(R"(
            resync, shares = qx.COSResyncUtil, {{}}
            resync.ERROR_WAIT_TIME, resync.REPEAT_WAIT_TIME = 0, 1
            resync.SetConfig("{}", {{"f", "last"}})
            resync.onCheckFinish = function(share) table.insert(shares, share) end
        )",
                                           folder.Path("local")));
        List("{}", "last");
    }

    void List(std::string_view json, const std::string& name = "f") {
        cdn.Serve(name + "/optional_info.json", AsText(*FileUtils::StringToGzip(json)));
    }

    /// Serves and lists files that hold their own names.
    void Offer(const std::vector<std::string>& names) {
        Value listing;
        for (const std::string& name : names) {
            cdn.Serve("f/" + name, name);
            listing.Set(name, Value::Dict{{"m", "\"1\""}});
        }
        List(Json::Write(listing));
    }

    /// Runs one pass, and gives its requests for files as "HEAD a;GET a;".
    std::string Pass() {
        Lua("shares = {} if not started then started = true resync.StartAsync() end");
        StepUntil("#shares == 2");
        Process::Run({"curl", cdn.Url() + "/.json"}); // Once this is answered, all before it is in the log.
        const std::string all = cdn.Requests();
        std::string requests;
        for (const std::string& line : Split(all.substr(std::exchange(m_Seen, all.size())), '\n'))
            if (const auto words = Split(line, ' ');
                words.size() > 1 && words[1].starts_with("/f/") && !words[1].ends_with(".json"))
                requests += words[0] + " " + words[1].substr(3) + ";";
        return requests;
    }

    /// "<content>|<side file>", with "-" for a missing one.
    std::string Local(const std::string& name) {
        const auto read = [&](const std::string& path) { return folder.Exists(path) ? folder.Read(path) : "-"; };
        return read("local/f/" + name) + "|" + read("local/f/" + name + ".etag");
    }

    /// "tagged" and "extra.asb" come with the md5 header of "abc", "abcd" or a million "x", by their length; the others
    /// have none.
    Nginx cdn{R"(
        location ~ ^/f/(tagged|extra\.asb)$ { add_header x-cos-meta-md5 $md5; }
        location /f/mute { return 444; }
        location /f/cut { if ($request_method = GET) { return 444; } }
        location /f/gone { if ($request_method = GET) { return 404; } }
        keepalive_timeout 0; # On a kept connection the client library would repeat an unanswered request by itself.
    )",
              R"(map $sent_http_content_length $md5 {
        3 900150983cd24fb0d6963f7d28e17f72; 4 E2FC714C4727EE9395F324CD2E7F331F; 1000000 ec78dbd963d2fc01e51176ed4dec299e;
    })"};

private:
    std::size_t m_Seen = 0;
};

TEST_F(COSResyncUtilThreadedTest, AnOptionalArchiveArrivesLoadsAndFollowsTheCdn) {
    Source("assets/extra/a.txt", "optional text");
    Source("archives.json", R"({"extra": {"optional": true}})");
    Start();
    cdn.Serve("f/extra.asb", folder.Read("content/qx_optional/extra.asb"));
    List(R"({"extra.asb": {"m": "\"one\"", "size": 1}})");
    Lua(R"(
        qx.ResUtility.OptionalPersistentDataBundlePath = TEMP .. "/local/f"
        function load(md5) return ManagerFacade.ResManager:LoadAsset("extra/a.txt", nil, resync.ConvertMd5(md5)) end
        equal(load("one"), nil)
    )");
    EXPECT_EQ(Pass(), "HEAD extra.asb;GET extra.asb;");
    // A reply without an md5 header vouches for none, so only a load that asks for none takes the file.
    Lua(R"(
        equal(shares, {1, 0}) equal(load("one"), nil)
        equal(ManagerFacade.ResManager:LoadAsset("extra/a.txt").text, "optional text")
    )");
    EXPECT_THAT(Local("extra.asb"), testing::EndsWith("|\"\""));
    EXPECT_EQ(Pass(), "HEAD extra.asb;");

    cdn.Serve("f/extra.asb", std::string(1'000'000, 'x'));
    List(R"({"extra.asb": {"m": "two"}})");
    EXPECT_EQ(Pass(), "HEAD extra.asb;GET extra.asb;");
    EXPECT_THAT(Local("extra.asb"), testing::EndsWith("xxx|\"ec78dbd963d2fc01e51176ed4dec299e\""));
    EXPECT_FALSE(folder.Exists("local/f/extra.asb.tmp"));
    EXPECT_THAT(Log(), HasSubstr("save: f/extra.asb, success: True, timeout: 8\n"));
    EXPECT_THAT(Log(), HasSubstr("save: f/extra.asb, success: True, timeout: 48\n"));
}

TEST_F(COSResyncUtilThreadedTest, TheHeadCheckDecidesWhatTheListingCannot) {
    List(R"({"tagged": {"m": "unquoted"}})");
    cdn.Serve("f/tagged", "abc");
    EXPECT_EQ(Pass(), "HEAD tagged;GET tagged;");
    EXPECT_EQ(Local("tagged"), "abc|\"900150983cd24fb0d6963f7d28e17f72\"");
    EXPECT_EQ(Pass(), "HEAD tagged;");
    folder.Remove("local/f/tagged");
    EXPECT_EQ(Pass(), "HEAD tagged;GET tagged;");
    cdn.Serve("f/tagged", "abcd");
    Pass();
    EXPECT_EQ(Local("tagged"), "abcd|\"E2FC714C4727EE9395F324CD2E7F331F\"");
}

TEST_F(COSResyncUtilThreadedTest, BytesThatDoNotMatchTheirMd5AreNeverTakenAsCurrent) {
    List(R"({"tagged": {"m": "unquoted"}})");
    cdn.Serve("f/tagged", "abc");
    Pass();
    cdn.Serve("f/tagged", "abd"); // Its header still gives the md5 of "abc": damaged on the way.
    folder.Write("local/f/tagged.etag", "\"older\"");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Pass(), "HEAD tagged;GET tagged;"); // Once in each pass.
        EXPECT_EQ(Local("tagged"), "abc|-");
        EXPECT_FALSE(folder.Exists("local/f/tagged.tmp"));
    }
    EXPECT_THAT(Log(),
                HasSubstr("'f/tagged' is dropped: its bytes do not have the md5 900150983cd24fb0d6963f7d28e17f72 "
                          "that the CDN gives for them; a later pass fetches it again\n"));
    EXPECT_THAT(Log(), HasSubstr("save: f/tagged, success: False"));
    cdn.Serve("f/tagged", "abc");
    EXPECT_EQ(Pass(), "HEAD tagged;GET tagged;");
    EXPECT_EQ(Local("tagged"), "abc|\"900150983cd24fb0d6963f7d28e17f72\"");
}

TEST_F(COSResyncUtilThreadedTest, PrioritiesOrderAndNamesExclude) {
    Offer({"a", "b1", "b2", "c", "d", "e", "no1", "no2"});
    Lua(R"lua(
        resync.AddDoNotDownloadName("f/no1") resync.AddDoNotDownloadName("f/no2") resync.AddDoNotDownloadName("a")
        resync.AddPriority("b", 5) resync.AddPriority("(", 9) resync.AddPriority("/[ce]$", 3) resync.AddPriority("e", 3)
        equal({resync.CanDownload("f/no1"), resync.CanDownload("f/a")}, {false, true})
    )lua");
    EXPECT_THAT(Pass(), testing::MatchesRegex("HEAD e;.*b1;.*b2;.* c;.* a;HEAD d;GET d;"));
    EXPECT_THAT(Log(), HasSubstr("the pattern '(' is dropped"));
    Lua("equal(shares, {0.75, 0}) resync.ClearDoNotDownloadNames()");
    // Their replies vouched for no md5, so the others are checked again.
    EXPECT_EQ(Pass(), "HEAD no2;GET no2;HEAD no1;GET no1;HEAD e;HEAD d;HEAD c;HEAD b2;HEAD b1;HEAD a;");
}

TEST_F(COSResyncUtilThreadedTest, NamesStayInsideTheirFolder) {
    cdn.Serve("f/deep/a b#?%é..c", "odd");
    List(R"({"../up": {"m": 1}, "a/../../up": {"m": 1}, "a/..": {"m": 1}, "/root": {"m": 1}, "a\\b": {"m": 1},
             "a\u0000b": {"m": 1}, "": {"m": 1}, "no-md5": {"m": ""}, "no-object": 1, "deep/a b#?%é..c": {"m": 7}})");
    EXPECT_EQ(Pass(), "HEAD deep/a%20b%23%3F%25%C3%A9..c;GET deep/a%20b%23%3F%25%C3%A9..c;");
    EXPECT_EQ(Local("deep/a b#?%é..c"), "odd|\"\"");
    EXPECT_THAT(Log(), HasSubstr(R"("../up" is skipped)"));
    EXPECT_THAT(Log(), HasSubstr("list check start, count: 1\n"));
}

TEST_F(COSResyncUtilThreadedTest, OnlyNetworkFailuresAreRetriedAndOldFilesStay) {
    Offer({"fine", "blocked/a", "gone", "cut", "mute"});
    folder.Write("local/f/blocked", "a file where a folder should be");
    for (const std::string name : {"gone", "cut", "mute"}) {
        folder.Write("local/f/" + name, "old");
        folder.Write("local/f/" + name + ".etag", "0");
    }
    Lua("resync.ERROR_REPEAT_COUNT = 2");
    EXPECT_EQ(Pass(), "HEAD mute;HEAD mute;HEAD mute;HEAD cut;GET cut;GET cut;GET cut;HEAD gone;GET gone;"
                      "HEAD blocked/a;HEAD fine;GET fine;");
    EXPECT_EQ(Local("mute") + " " + Local("cut") + " " + Local("gone"), "old|0 old|- old|-");
    EXPECT_THAT(Log(), HasSubstr("save: f/gone, success: False"));
}

TEST_F(COSResyncUtilThreadedTest, ADamagedListingIsAskedForUntilItIsWhole) {
    const auto awaitFailure = [&](std::string_view text) {
        StepUntilLogged(text);
        ClearLog();
        return Time::UnscaledNow();
    };
    Lua("resync.ERROR_WAIT_TIME = 5 started = true Routine.Start(resync.DoStart())");
    const double first = awaitFailure("cannot list 'f': HTTP/1.1 404");
    cdn.Serve("f/optional_info.json", "no gzip");
    EXPECT_GE(awaitFailure("cannot list 'f': not valid JSON") - first, 5);
    for (const char* json : {"", "[]", R"({"a": {"m": 1)", R"({"a": {"m": 1}, "b": {}})"}) {
        List(json);
        awaitFailure("cannot list 'f'");
    }
    Lua("equal(shares, {})");
    Offer({"a"});
    EXPECT_EQ(Pass(), "HEAD a;GET a;");
}

TEST_F(COSResyncUtilThreadedTest, MisuseIsReportedAndEndsNothing) {
    Offer({"a"});
    Lua(R"(
        fails("folder 3 of the list is no string", resync.SetConfig, TEMP .. "/local", {"f", "last", 3})
        resync.onCheckFinish = function(share) table.insert(shares, share) assert(share == 0) end
    )");
    EXPECT_EQ(Pass(), "HEAD a;GET a;");
    ExpectEscaped(1);
    Lua("resync.StartAsync() resync.URL = nil");
    EXPECT_THAT(Log(), HasSubstr("[Error] S3ResyncUtil.Start() error."));
    const std::string missing = R"(cannot list 'f': the setting "cdnUrl" is missing)";
    StepUntilLogged(missing);
    Step(20); // Twenty more attempts, each a frame apart.
    EXPECT_EQ(Log().find(missing), Log().rfind(missing));
}

TEST_F(COSResyncUtilThreadedTest, AFullDiskEndsThePassAndKeepsWhatIsThere) {
    Offer({"a", "b"});
    Source("lua/Main.lua", folder.Read("src/lua/Main.lua") + R"(
        UpdateBeat:Add(function() if #shares == 2 then Engine.Quit(0) end end)
        resync.StartAsync()
    )");
    Pack();
    folder.Write("local/f/b", "old");
    folder.Write("local/f/b.etag", "\"0\"");
    const std::string temporary = folder.Path("local/f/b.tmp");
    const auto [status, output] =
        Process({"strace", "-f", "-P", temporary, "--inject=write:error=ENOSPC", ProgramPath("qx-player"), "--headless",
                 "--fixed-step", "--content", folder.Path("content"), "--data", folder.Path("data")},
                {"ASAN_OPTIONS=detect_leaks=0"}) // The leak check cannot run under a tracer.
            .Wait();
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr(fmt::format("[COSResync] cannot fetch 'f/b': cannot write '{}': the disk is full",
                                              temporary)));
    EXPECT_THAT(output, HasSubstr("[COSResync] cannot save 'f/b': the disk is full: this pass ends here, and the next "
                                  "begins in 1 seconds"));
    // Each pass asks for the file once, and none goes on to the next file or folder.
    const std::string requests = cdn.Requests();
    EXPECT_THAT(requests, HasSubstr("GET /f/b"));
    EXPECT_THAT(requests, testing::Not(HasSubstr("GET /f/a")));
    EXPECT_THAT(requests, testing::Not(HasSubstr("/last/")));
    EXPECT_EQ(Local("b"), "old|-");
    EXPECT_FALSE(folder.Exists("local/f/b.tmp"));
}

TEST_F(COSResyncUtilThreadedTest, AFileLargerThanTheRoomLeftIsNeverAskedFor) {
    cdn.Serve("f/big", std::string(2 << 20, 'b'));
    List(R"({"a": {"m": "1"}, "big": {"m": "1"}})");
    cdn.Serve("f/a", "a");
    Source("lua/Main.lua", folder.Read("src/lua/Main.lua") + R"(
        UpdateBeat:Add(function() if #shares == 2 then Engine.Quit(0) end end)
        resync.StartAsync()
    )");
    Pack();
    // The local folder is a file system of 1 MiB of its own, in a mount namespace of the player's.
    const std::string local = folder.Path("local");
    std::filesystem::create_directories(local);
    const auto [status, output] =
        Process({"unshare", "--map-root-user", "--mount", "sh", "-c",
                 "mount -t tmpfs -o size=1m tmpfs \"$0\" && exec \"$@\"", local, ProgramPath("qx-player"), "--headless",
                 "--fixed-step", "--content", folder.Path("content"), "--data", folder.Path("data")})
            .Wait();
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output,
                testing::ContainsRegex(fmt::format("cannot save 'f/big': the disk is full, since the file has 2097152 "
                                                   "bytes and '{}/f' room for [0-9]+: this pass ends here",
                                                   local)));
    const std::string requests = cdn.Requests();
    EXPECT_THAT(requests, HasSubstr("HEAD /f/big"));
    EXPECT_THAT(requests, testing::Not(HasSubstr("GET /f/big")));
    EXPECT_THAT(requests, testing::Not(HasSubstr("/f/a")));
}

using ResyncCrashTest = COSResyncUtilThreadedTest;

TEST_F(ResyncCrashTest, NoFailureOrKillAtAnyFileOperationLeavesALie) {
    Offer({"new"});
    Source("lua/Main.lua", folder.Read("src/lua/Main.lua") + R"(
        resync.ERROR_REPEAT_COUNT = 0
        UpdateBeat:Add(function() if #shares == 2 then Engine.Quit(0) end end)
        resync.StartAsync()
    )");
    Pack();
    const std::string path = folder.Path("local/f/new");
    for (const char* fault : {"error=EIO", "signal=KILL"})
        for (const char* calls : {"/^unlink", "/^open", "write", "fsync", "close", "/^rename"})
            for (int nth = 1;; ++nth) { // strace counts in each thread.
                SCOPED_TRACE(fmt::format("{} at {} {}", fault, calls, nth));
                folder.Write("local/f/new", "old");
                folder.Write("local/f/new.etag", "\"0\"");
                const auto [status, output] =
                    Process({"strace", "-f", "-P", path, "-P", path + ".tmp", "-P", path + ".etag",
                             fmt::format("--inject={}:{}:when={}", calls, fault, nth), ProgramPath("qx-player"),
                             "--headless", "--fixed-step", "--content", folder.Path("content"), "--data",
                             folder.Path("data")},
                            {"ASAN_OPTIONS=detect_leaks=0"}) // The leak check cannot run under a tracer.
                        .Wait();
                EXPECT_THAT(status, testing::AnyOf(0, 128 + SIGKILL)) << output;
                EXPECT_THAT(Local("new"), testing::AnyOf("old|\"0\"", "old|-", "new|-", "new|\"\""));
                if (status == 0 && output.find("(INJECTED)") == std::string::npos) {
                    ASSERT_GT(nth, 1) << "nothing was injected: " << output;
                    break;
                }
                ASSERT_EQ(Launch()->Wait().status, 0);
                ASSERT_EQ(Process::Run({"ls", "-A", folder.Path("local/f")}).output, "new\nnew.etag\n");
                ASSERT_EQ(Local("new"), "new|\"\"");
            }
}

} // namespace qx::test
