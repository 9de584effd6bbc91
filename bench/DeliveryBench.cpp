/*
 * Times the script resync, served by a local nginx, against two baselines: parsing the listing
 * when 10,000 files are already current, and one curl command when 1,000 files must be fetched.
 * Each test lays out its files, lets Configure publish the listings and set up the Lua side, and
 * starts the resync last. From then on the test steps frames itself and watches the Lua counter
 * checks to learn that a pass is over.
 */
#include "Ratio.h"
#include "engine/core/Json.h"
#include "engine/script/LuaRef.h"
#include "framework/FileUtils.h"
#include "peers/Nginx.h"
#include "support/GameTest.h"

#include <algorithm>
#include <thread>

namespace qx::test {

class DeliveryBench : public GameTest {
protected:
    /// Lists that many files in the folder "f". The empty folder "last" shows when a pass is over.
    Bytes Configure(int count) {
        Value::Dict files;
        for (int i = 0; i < count; ++i)
            files.emplace_back(fmt::format("{}.asb", i), Value::Dict{{"m", MD5}});
        Bytes listing = *FileUtils::StringToGzip(Json::Write(files));
        cdn.Serve("f/optional_info.json", AsText(listing));
        cdn.Serve("last/optional_info.json", AsText(*FileUtils::StringToGzip("{}")));
        Global("URL", cdn.Url());
        Lua(R"(
            resync, checks = qx.COSResyncUtil, 0
            resync.URL, resync.DEBUG, resync.REPEAT_WAIT_TIME = URL, false, 0
            resync.onCheckFinish = function() checks = checks + 1 end
        )");
        return listing;
    }

    // The quotes are part of the value: the same text goes into the listing and into the .etag
    // files, so that the two agree.
    static constexpr const char* MD5 = "\"0123456789abcdef0123456789abcdef\"";
    // The raised keepalive_requests keeps nginx from closing a connection after its default number
    // of requests. $connection is the serial number of the connection that asks.
    Nginx cdn{"keepalive_requests 100000; location /connection { return 200 $connection; }"};
};

TEST_F(DeliveryBench, UpToDatePass) {
    constexpr int COUNT = 10000;
    for (int i = 0; i < COUNT; ++i) {
        folder.Write(fmt::format("local/f/{}.asb", i), "");
        folder.Write(fmt::format("local/f/{}.asb.etag", i), MD5);
    }
    const Bytes listing = Configure(COUNT);
    Lua(R"(resync.SetConfig(TEMP .. "/local", {"f"}) resync.StartAsync())");
    double ours = 1e9, reading = 1e9;
    constexpr int PASSES = 5;
    for (int pass = 1; pass <= PASSES; ++pass) {
        double frames = 0;
        // Only the time inside Step is added up; the sleep of 33 ms between frames is not.
        for (; Eval("checks") != Value(pass); std::this_thread::sleep_for(std::chrono::milliseconds(33)))
            frames += SecondsFor([&] { Step(); });
        ours = std::min(ours, frames);
        reading = std::min(reading, SecondsFor([&] { Json::Parse(*FileUtils::GzipToString(listing)); }));
    }
    Report("pass over 10,000 current files: main thread's time over reading the listing", ours / reading, AtMost(1));
    Report("  requests a pass", static_cast<double>(std::ranges::count(cdn.Requests(), '\n')) / PASSES, AtMost(1));
}

TEST_F(DeliveryBench, SmallFiles) {
    constexpr int COUNT = 1000;
    // In memory a flush costs nothing, and curl makes none.
    setenv("TMPDIR", "/dev/shm", 1);
    // Constructed after setenv, so that TMPDIR can decide where it lies.
    const TempFolder memory;
    std::string transfers;
    for (int i = 0; i < COUNT; ++i) {
        cdn.Serve(fmt::format("f/{}.asb", i), std::string(4096, 'x'));
        // Gives curl two requests a file, a HEAD whose output is dropped and a GET that is kept.
        // "next" separates transfers, so the first entry has none before it.
        transfers +=
            fmt::format("{0}head\nurl={1}/f/{2}.asb\noutput=/dev/null\nnext\nurl={1}/f/{2}.asb\noutput={3}/{2}.asb\n",
                        i > 0 ? "next\n" : "", cdn.Url(), i, memory.Path("local"));
    }
    folder.Write("transfers", transfers);
    Configure(COUNT);
    Global("LOCAL", memory.Path("local"));
    Lua(R"(resync.SetConfig(LOCAL, {"f", "last"}) resync.StartAsync())");
    const LuaFunction isOver = LuaState::LoadText("return checks == 2", "=condition");
    const auto connections = [&] { return std::stoi(Process::Run({"curl", "-s", cdn.Url() + "/connection"}).output); };
    double ours = 1e9, curl = 1e9;
    int opened = 0;
    for (int round = 0; round < 5; ++round) {
        const int before = connections();
        ours = std::min(ours, SecondsFor([&] {
                            for (Lua("checks = 0"); !isOver.Call<bool>();)
                                Step();
                        }));
        // Serial numbers grow by one a connection, and the second probe's own is taken off: probes
        // that return 10 and 12 mean that the pass opened one.
        opened += connections() - before - 1;
        ASSERT_TRUE(memory.Exists("local/f/0.asb.etag"));
        // Leaves the folder "local" standing, because curl writes into it next and does not create
        // missing folders by itself.
        memory.Remove("local/f");
        curl = std::min(curl, SecondsFor([&] { Process::Run({"curl", "-s", "-K", folder.Path("transfers")}); }));
        ASSERT_TRUE(memory.Exists("local/0.asb"));
        memory.Remove("local");
    }
    Report("fetching 1,000 small files: time over one curl command's", ours / curl, AtMost(2));
    Report("  connections opened in five passes", opened, AtMost(1));
}

} // namespace qx::test
