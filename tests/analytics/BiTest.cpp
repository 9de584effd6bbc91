/*
 * Plays the game with a stopped clock and checks the BI records, the zip archives they are packed
 * into and the upload of those archives. Records gather in memory, go into data/qx_bi as one
 * archive after ten seconds or on quitting, and leave that folder when an endpoint accepts them.
 * With an empty host nothing is sent, so such tests can read the archives there. Upload tests call
 * Serve before the game runs, because it writes the endpoint's address into the settings.
 */
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "peers/Certificates.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <filesystem>

namespace qx::test {

using testing::IsEmpty;
using testing::SizeIs;

class BiTest : public GameTest {
protected:
    static constexpr int SECOND = 30; ///< In frames.
    // The long digit group is the local time of the stopped clock: 1714551307 is 08:15:07 UTC, and
    // 330 minutes more make 13:45:07. The last three digits tell archives of the same moment
    // apart, 000 and then 001.
    static constexpr const char* FIRST = "MBI001_7358264917582_20240501134507000_V1.81.zip";
    static constexpr const char* SECOND_OF_THAT_MOMENT = "MBI001_7358264917582_20240501134507001_V1.81.zip";

    BiTest() {
        Source("qx_config.json", R"({"appVersion": 3, "channelId": "Vivo"})");
        Source("res_config.json", R"({"resVersion": 15})");
        Host("");
        Device(R"({"macAddress": "id1", "operatingSystem": "OS", "model": "M", "memory": 2048, "decimalSeparator": ",",
                   "clockStoppedAt": 1714551307, "utcOffsetMinutes": 330, "events": [{"frame": 3, "network": "carrier"}]})");
    }

    void Host(const std::string& host) {
        Source("qx_settings.json", Json::Write(Value::Dict{{"biAppKey", "7358264917582"}, {"biHost", host}}));
    }

    /// An endpoint that keeps what it accepts in accepted/.
    std::unique_ptr<NodePeer> Serve(const std::string& replies = "[]", int port = 0) {
        std::filesystem::create_directory(folder.Path("accepted"));
        // Made once per test, so a second Serve presents the same certificates. With port 0 the
        // real port is known only after the peer has started, hence Host comes last.
        if (!m_Certificates)
            m_Certificates.emplace();
        std::vector<std::string> arguments = m_Certificates->PeerOptions();
        arguments.insert(arguments.end(),
                         {"--folder", folder.Path("accepted"), "--replies", replies, "--port", std::to_string(port)});
        auto server = std::make_unique<NodePeer>("bi.js", arguments);
        Host(fmt::format("127.0.0.1:{}", server->Port()));
        return server;
    }

    std::vector<std::string> FilesIn(const std::string& relative = "data/qx_bi") { return folder.Names(relative); }

    /// What the unzip tool says, with a bar for each field separator.
    std::string Unzip(const std::string& option, const std::string& archive, const std::string& entry = "*") {
        const Process::Result result = Process::Run({"unzip", option, folder.Path(archive), entry});
        // An ASSERT would not compile here, since it returns without a value.
        EXPECT_EQ(result.status, 0) << result.output;
        return ReplaceAll(result.output, "\x01", "|");
    }

    /// Field 12 of each record of an archive in the BI folder.
    std::vector<std::string> Labels(const std::string& archive) {
        std::vector<std::string> labels;
        // The log does not end with a newline, so Split gives no empty last record, for which
        // at(11) would throw.
        for (const std::string& record : Split(Unzip("-p", "data/qx_bi/" + archive, "gameevent.log"), '\n'))
            labels.push_back(Split(record, '|').at(11));
        return labels;
    }

private:
    std::optional<Certificates> m_Certificates;
};

TEST_F(BiTest, RecordsHaveTheirFieldsAndWaitForTheDeviceId) {
    Lua(R"(qx.Analytics.EventPurchase(4.99, "EUR", nil) qx.Analytics.Event("early", {unwritten = 1}))");
    Step(2);
    // Separators inside values become spaces, which keeps the fields countable: \1, \r and \n give
    // one space each, and the invalid byte gives U+FFFD. The network changes in frame 3, so these
    // records say 3g. Amounts keep seven digits: 12345678 is written as 1,234568E+07.
    Lua(R"(
        qx.Analytics.SetUserId("u\1")
        qx.Analytics.Event("a\1b\r\nc\255")
        qx.Analytics.EventPurchase(12345678, "EUR", nil)
        qx.Analytics.SetUserId("")
        qx.Analytics.EventOnce(qx.VEMOBI.instance, "last")
    )");
    Quit();

    const std::string archive = std::string("data/qx_bi/") + FIRST;
    // Shortens the nine fields that the records share. If one of them is wrong, nothing is
    // replaced and the failure shows the whole record.
    const auto entry = [&](const char* name) {
        return ReplaceAll(Unzip("-p", archive, name),
                          "2024-05-01 13:45:07|7358264917582|id1|2016602001|3.15|-1|OS|M|540x960|", "...");
    };
    EXPECT_EQ(Unzip("-Z1", archive), "sdkstart.log\ngameevent.log\nrechargebut.log\n");
    EXPECT_THAT(Unzip("-v", archive), testing::ContainsRegex("Defl.* 2024-05-01 13:45 .* sdkstart.log"));
    EXPECT_EQ(entry("sdkstart.log"), "...wifi|0|1003|v1.81|0.0.0.0|E5|2048");
    EXPECT_EQ(entry("gameevent.log"), "...wifi|0|client_flow_001|v1.81|0.0.0.0|E5\n"
                                      "...wifi|0|early|v1.81|0.0.0.0|E5\n"
                                      "...3g|0|a b  c\uFFFD|v1.81|0.0.0.0|E5|u \n"
                                      "...3g|0|last|v1.81|0.0.0.0|E5");
    EXPECT_EQ(entry("rechargebut.log"), "...wifi|0|1004|v1.81|0.0.0.0|1|4,99||E5\n"
                                        "...3g|0|1004|v1.81|0.0.0.0|1|1,234568E+07|u |E5");
}

TEST_F(BiTest, SeveralFieldsCanBePatchedAtOnce) {
    Lua(R"(for _, field in ipairs {"system", "device", "timezone", "memorytotal"} do
        HotFix.Set("qx.VEMOBI", field, 4, function() return "patched " .. field end)
    end)");
    Step(2);
    Quit();
    EXPECT_THAT(Unzip("-p", std::string("data/qx_bi/") + FIRST, "sdkstart.log"),
                testing::EndsWith("|patched system|patched device|540x960|wifi|0|1003|v1.81|0.0.0.0|patched timezone|"
                                  "patched memorytotal"));
}

TEST_F(BiTest, ChannelsAndTimeZonesHaveTheirCodes) {
    // Only whole hours from 1 to 12 have a code, and parts of an hour are cut off: -210 minutes
    // give W3, while -30 leave no hour and give -1, as 0 and 780 do.
    const std::tuple<const char*, int, const char*> rows[] = {
        {"AppStore", 0, "1010031006 -1"},      {"SamsungPlay", -210, "2010231002 W3"},
        {"HuaweiPlay", 720, "2010391003 E12"}, {"CafeBazaar", 780, "2018682001 -1"},
        {"Catappult", -30, "2018672001 -1"},   {"WindowStore", -600, "2012862008 W10"}};
    for (const auto& [channel, minutes, expected] : rows) {
        Source("qx_config.json", Json::Write(Value::Dict{{"channelId", channel}}));
        Device(Json::Write(Value::Dict{{"utcOffsetMinutes", minutes}}));
        EXPECT_THAT(Play(R"(print(qx.VEMOBI.gameChannel .. " " .. qx.VEMOBI.timezone))").output,
                    HasSubstr(std::string(expected) + "\n"));
    }
}

TEST_F(BiTest, TenSecondsMakeOneArchiveAndQuitMakesTheLast) {
    Step(5 * SECOND);
    Lua(R"(qx.Analytics.Event("at5"))");
    Step(5 * SECOND - 2);
    EXPECT_THAT(FilesIn(), IsEmpty());
    Step(2 * SECOND);
    Lua(R"(qx.Analytics.Event("at12") function OnApplicationQuit() qx.Analytics.Event("quit") end)");
    // The ten seconds count from the first waiting record, not on a fixed beat. "at12" comes at
    // frame 358, so its archive is due near 658: it is absent at 656 and there by 660. A fixed
    // beat would have written it near 600.
    Step(10 * SECOND - 2);
    EXPECT_THAT(FilesIn(), ElementsAre(FIRST));
    Step(4);
    Quit();

    const std::vector<std::string> archives = FilesIn();
    ASSERT_THAT(archives, ElementsAre(FIRST, SECOND_OF_THAT_MOMENT, testing::_));
    EXPECT_THAT(Labels(archives[0]), ElementsAre("client_flow_001", "at5"));
    EXPECT_THAT(Labels(archives[1]), ElementsAre("at12"));
    EXPECT_THAT(Labels(archives[2]), ElementsAre("quit"));
    EXPECT_EQ(Unzip("-Z1", "data/qx_bi/" + archives[1]), "gameevent.log\n");
    EXPECT_THAT(Split(Log(), '\n'), testing::Contains(HasSubstr("\"biHost\"")).Times(1));
}

TEST_F(BiTest, AnArchiveThatCannotBeWrittenIsKept) {
    folder.Write("data/qx_bi", "a file where the folder should be");
    Step(11 * SECOND);
    EXPECT_THAT(Log(), HasSubstr("[Error] [BI] cannot create the folder"));
    folder.Remove("data/qx_bi");
    // The kept archive is closed: the new event goes into one of its own, and both are written
    // once the folder can be made.
    Lua(R"(qx.Analytics.Event("later"))");
    Step(10 * SECOND);
    ASSERT_THAT(FilesIn(), ElementsAre(FIRST, SECOND_OF_THAT_MOMENT));
    EXPECT_THAT(Labels(FIRST), ElementsAre("client_flow_001"));
    EXPECT_THAT(Labels(SECOND_OF_THAT_MOMENT), ElementsAre("later"));
}

TEST_F(BiTest, AnArchiveIsSentAgainUntilItIsAccepted) {
    // Each row fails at a later point than a working upload would: connection, status, body, JSON,
    // then the value of success. Just the boolean true counts, so 1 and "true" are refused.
    const std::pair<Value, const char*> refusals[] = {
        {"hang up", "error: "}, // First: on a reused connection libcurl would try again.
        {500, "error: HTTP/1.1 500 Internal Server Error\n"},
        {"cut", "error: "},
        {"", "txt = null\n"},
        {"<html>", "json error: <html>\n"},
        {"[true]", "json error: [true]\n"},
        {"{}", "result error: {}\n"},
        {R"({"success":1})", "result error: "},
        {R"({"success":"true"})", "result error: "}};
    Value::List replies;
    for (const auto& refusal : refusals)
        replies.push_back(refusal.first);
    replies.emplace_back(R"({"success":true})");
    const auto server = Serve(Json::Write(replies));

    for (const auto& [reply, logged] : refusals) {
        StepUntilLogged(std::string("[Error] [BI] ") + logged);
        ClearLog();
        // The next try comes about a minute after a failure, so 59 seconds must pass without a log
        // line.
        Step(59 * SECOND);
        ASSERT_THAT(FilesIn(), ElementsAre(FIRST)) << reply.ToText();
        EXPECT_EQ(Log(), "");
    }
    // Read before the archive is accepted, because acceptance deletes it.
    const std::string sent = folder.Read(std::string("data/qx_bi/") + FIRST);
    StepUntil([&] { return FilesIn().empty(); });
    EXPECT_EQ(folder.Read(std::string("accepted/") + FIRST), sent);

    // Once the sweeps have ended, the next archive starts them again.
    Step(61 * SECOND);
    Lua(R"(qx.Analytics.Event("later"))");
    StepUntil([&] { return !FilesIn().empty(); });
    StepUntil([&] { return FilesIn().empty(); });
    // The clock stands still and the folder is empty again, so the archive with "later" is also
    // named FIRST. That makes ten uploads for the ten replies and one more, eleven in total.
    const std::string line = fmt::format("upload POST /SDKServer {0} {0} application/octet-stream", FIRST);
    EXPECT_THAT(Split(server->Stop().output, '\n'), testing::Contains(line).Times(replies.size() + 1));
}

TEST_F(BiTest, AnAcceptedFileThatCannotBeDeletedIsNotSentAgain) {
    const auto server = Serve();
    // Deletion fails twice and really happens at the third try. The single upload shows that the
    // deletion is repeated without sending the file again.
    Lua(R"(tries = 0 HotFix.Set("qx.FileUtils", "DeleteFile", 4, function(path)
        tries = tries + 1
        return tries == 3 and qx.FileUtils.DeleteFile(path)
    end))");
    StepUntil("tries == 3");
    EXPECT_THAT(FilesIn(), IsEmpty());
    EXPECT_THAT(Split(server->Stop().output, '\n'), testing::Contains(HasSubstr("upload")).Times(1));
}

TEST_F(BiTest, WhatAnEarlierRunCouldNotSendGoesOutWithTheNext) {
    const int port = Serve()->Port(); // The endpoint is down again.
    Source("lua/Main.lua", "");
    Pack();
    const auto first = Launch();
    first->WaitForLine("[BI] error: ");
    first->Stop();
    folder.Write("data/qx_bi/notes.txt", "any file");
    ASSERT_THAT(FilesIn(), SizeIs(2));

    // The same port serves again. The folder is swept by content, not by name pattern, so
    // notes.txt goes out too, and this run's own archive gets 001 because FIRST still lies there.
    const auto server = Serve("[]", port);
    StepUntil([&] { return FilesIn().empty(); });
    EXPECT_THAT(FilesIn("accepted"), ElementsAre(FIRST, SECOND_OF_THAT_MOMENT, "notes.txt"));
    EXPECT_EQ(Unzip("-Z1", std::string("accepted/") + FIRST), "sdkstart.log\ngameevent.log\n");
}

} // namespace qx::test
