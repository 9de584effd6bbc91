/*
 * One player runs for forty rounds against local game, chat, web, BI and CDN peers, and the test
 * checks that it neither grows nor fails. The player prints "round N done"; the test answers by
 * publishing new content and writing a file named goN. Open files and memory pages are sampled
 * after round 10 and compared after round 40. The run then has to end with status 0 and no logged
 * error.
 */
#include "engine/core/ByteText.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "framework/FileUtils.h"
#include "peers/Certificates.h"
#include "peers/Nginx.h"
#include "peers/NodePeer.h"
#include "support/PlayerTest.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace qx::test {
namespace {

namespace fs = std::filesystem;

constexpr int ROUNDS = 40, RESTART_AFTER = 3, WARM_AFTER = 10;

struct Usage {
    explicit Usage(const Process& process) {
        const fs::path self = fmt::format("/proc/{}", process.Id());
        openFiles = std::distance(fs::directory_iterator(self / "fd"), {});
        // The second read overwrites the first, because statm lists total size before resident
        // size: "5000 1200" leaves 1200.
        std::ifstream(self / "statm") >> pages >> pages;
    }

    std::ptrdiff_t openFiles = 0;
    double pages = 0; ///< Resident.
};

} // namespace

class SoakTest : public PlayerTest {};

TEST_F(SoakTest, EverythingAtOnceKeepsItsSizeAndQuitsWithRequestsInFlight) {
    Certificates certificates;
    std::optional<NodePeer> game(std::in_place, "game.js");
    const NodePeer chat("chat.js", certificates.PeerOptions()), web("http.js");
    std::vector<std::string> biOptions = certificates.PeerOptions();
    biOptions.insert(biOptions.end(), {"--folder", folder.Path()});
    NodePeer bi("bi.js", biOptions);
    // Version v of the news is v + 1 letters long, and the CDN gives its md5 by its length.
    const auto news = [](int version) { return std::string(version + 1, 'n'); };
    const auto md5 = [](const std::string& text) { return EncodeHex(Digest::Of(Digest::Kind::Md5, AsBytes(text))); };
    std::string md5s;
    // The bound is inclusive because the last round still publishes version 40, whose 41 letters
    // need an entry in the map too.
    for (int version = 0; version <= ROUNDS; ++version)
        md5s += fmt::format("{} {};", version + 1, md5(news(version)));
    const Nginx cdn("location /news/today { add_header x-cos-meta-md5 $md5; }",
                    "map $sent_http_content_length $md5 {" + md5s + "}");
    // The file is served before the index that names its md5, so the index never announces news
    // that cannot be fetched yet.
    const auto publish = [&](int version) {
        cdn.Serve("news/today", news(version));
        cdn.Serve(
            "news/optional_info.json",
            AsText(*FileUtils::StringToGzip(fmt::format(R"({{"today": {{"m": "\"{}\""}}}})", md5(news(version))))));
    };
    publish(0);

    // Both samples land in one folder. Without skip_existing, a path present in both would make
    // the second copy throw; with it, the march file stays.
    for (const char* sample : {"samples/march", "samples/parkour"})
        fs::copy(RepositoryPath(sample), folder.Path("src"),
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
    Source("assets/march/empty.scene", R"({"objects": []})");
    Source("qx_config.json", R"({"channelId": "GooglePlay"})");
    Source("qx_settings.json", fmt::format(R"({{"cdnUrl": "{}", "biHost": "127.0.0.1:{}"}})", cdn.Url(), bi.Port()));
    Source("lua/Main.lua",
           fmt::format(
               "TEMP, ROUNDS, RESTART_AFTER, GAME_URL, CHAT_PORT, STALLING_URL = '{}', {}, {}, '{}', {}, '{}/stall' {}",
               folder.Path(), ROUNDS, RESTART_AFTER, game->Url("ws"), chat.Port(), web.Url(),
               AsText(Files::Read(RepositoryPath("tests/apps/Soak.lua")))));
    Device(
        R"({"events": [{"frame": 100, "pause": true}, {"frame": 110, "pause": false}, {"frame": 700, "pause": true}, {"frame": 705, "pause": false}]})");
    Pack();

    // ASan holds freed memory back, which would look like growth.
    const auto player =
        Launch({"--fixed-step", "--seed", "5", "--size", "54x96"}, {"ASAN_OPTIONS=quarantine_size_mb=4"});
    std::optional<Usage> warm;
    for (int round = 1; round <= ROUNDS; ++round) {
        player->WaitForLine(fmt::format("round {} done", round));
        // The port is read from the old peer before emplace destroys it, and the old peer is gone
        // before the new one starts, so the same port can be taken again and GAME_URL stays valid.
        if (round == RESTART_AFTER)
            game.emplace("game.js", std::vector<std::string>{"--port", std::to_string(game->Port())});
        // This has to come before the final check, which dereferences warm; WARM_AFTER must
        // therefore lie between 1 and ROUNDS.
        if (round == WARM_AFTER)
            warm.emplace(*player);
        if (round == ROUNDS) {
            bi.WaitForLine("upload POST");
            const Usage now(*player);
            EXPECT_LE(now.openFiles, warm->openFiles + 5); // Transfers come and go.
            EXPECT_LE(now.pages, warm->pages * 1.1);
        }
        publish(round);
        // Written after publish, so whoever reacts to the file finds this round's news already
        // served.
        folder.Write(fmt::format("go{}", round), "");
    }

    player->WaitForLine("quitting");
    const Process::Result result = player->Wait();
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, Not(HasSubstr("[Error]")));
    // Only version 0 is ruled out, so any later version passes.
    EXPECT_NE(folder.Read("optional/news/today"), news(0));
}

} // namespace qx::test
