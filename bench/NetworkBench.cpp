#include "Ratio.h"
#include "engine/core/Files.h"
#include "engine/core/FrameStages.h"
#include "engine/script/LuaRef.h"
#include "peers/Certificates.h"
#include "peers/Nginx.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

namespace qx::test {

/// The processor time that a process has had, in seconds.
double CpuSeconds(int process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    const std::string text{std::istreambuf_iterator<char>(stat), {}};
    // The fields after the name, which may hold spaces, from the third on: the 14th and 15th are user and system time.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class NetworkBench : public GameTest {
protected:
    /// In a row on one connection: node, as server and as client, reaches its speed only once its compiler is warm.
    static constexpr int ROUNDS = 3;

    struct Race {
        double speed;     ///< How many times as fast as node's client the scripts are.
        double serverCpu; ///< The server's processor time for one of their requests, over that for one of node's.
        double seconds;   ///< The scripts' best round.
    };

    /// One round of the scripts' `work()`, which counts `done` up to COUNT, to the frame that handles the last reply.
    /// With a frame rate the frames wait for their time, as a game's do; otherwise they run back to back.
    double SecondsOfRound(int frameRate = 0) {
        const LuaFunction isDone = LuaState::LoadText("return done == COUNT", "=condition");
        return SecondsFor([&] {
            Lua("done = 0 work()");
            for (auto due = std::chrono::steady_clock::now(); Step(), !isDone.Call<bool>();)
                if (frameRate > 0) {
                    due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / frameRate),
                                   std::chrono::steady_clock::now());
                    FrameStages::Idle(due);
                }
        });
    }

    /// Races the scripts against node's client doing `nodeWork`, on `server`.
    Race RaceNode(const std::string& nodeWork, const std::string& url, int count, const Process& server) {
        Global("COUNT", static_cast<double>(count));
        StepUntil("connected");
        double ours = 1e9, theirs = 1e9, ourCpu = 1e9, theirCpu = 1e9;
        for (int turn = 0; turn < 3; ++turn) {
            double cpu = CpuSeconds(server.Id());
            for (int round = 0; round < ROUNDS; ++round)
                ours = std::min(ours, SecondsOfRound());
            ourCpu = std::min(ourCpu, CpuSeconds(server.Id()) - cpu);

            cpu = CpuSeconds(server.Id());
            Process node({"node", RepositoryPath("tests/peers/clients.js"), nodeWork, url, std::to_string(count),
                          std::to_string(ROUNDS)});
            theirs = std::min(theirs, std::stod(node.WaitForLine("seconds ")));
            node.Wait();
            theirCpu = std::min(theirCpu, CpuSeconds(server.Id()) - cpu);
        }
        return {theirs / ours, ourCpu / theirCpu, ours};
    }

    double SpeedOverNode(const std::string& nodeWork, const std::string& url, int count, const Process& server) {
        return RaceNode(nodeWork, url, count, server).speed;
    }

    /// Of the main thread, where channels run, over one round of the scripts' `work()` once it has run.
    double AllocationsPerRequest(int count) {
        Global("COUNT", static_cast<double>(count));
        const LuaFunction work = LuaState::LoadText("done = 0 work()", "=work");
        const LuaFunction isDone = LuaState::LoadText("return done == COUNT", "=condition");
        const auto round = [&] {
            for (work.Call(); !isDone.Call<bool>();)
                Step();
        };
        round();
        return static_cast<double>(AllocationsIn(round)) / count;
    }
};

TEST_F(NetworkBench, Channel) {
    const NodePeer server("game.js");
    Global("URL", server.Url());
    Lua(R"(
        channel = qx.NetworkChannel.New("bench")
        channel:Open(URL, function() connected = true end)
        function work()
            channel:EmitMessage("echo", '{"id":1}', function() done = done + 1 if done < COUNT then work() end end)
        end
    )");
    Report("channel requests one after another: rate over a bare WebSocket client's",
           SpeedOverNode("in-turn-bare", server.Url("ws") + "/socket.io/?EIO=3&transport=websocket", 2000, server),
           AtLeast(1));
    Report("allocations of a channel request on the main thread, once warm", AllocationsPerRequest(1000), AtMost(0));
    Lua(R"(
        local function count() done = done + 1 end
        function work() for _ = 1, COUNT do channel:EmitMessage("echo", '{"id":1}', count) end end
    )");
    const Race atOnce = RaceNode("at-once", server.Url(), 10000, server);
    Report("10,000 channel requests at once: rate over socket.io-client's", atOnce.speed, AtLeast(1));
    Report("  the server's processor time a request, over that with socket.io-client", atOnce.serverCpu, AtMost(1));
    double paced = 1e9;
    for (int round = 0; round < 3 * ROUNDS; ++round)
        paced = std::min(paced, SecondsOfRound(30));
    Report("  the rate at 30 frames a second over that back to back", atOnce.seconds / paced, AtLeast(0.85));
}

TEST_F(NetworkBench, WebSocket) {
    const NodePeer server("websocket.js");
    Global("URL", server.Url("ws"));
    Lua(R"(
        local socket = qx.WebSocket.New()
        socket.onMessage = function(message) done = message.Data and done + 1 end
        socket:Open(URL, 0, function() connected = true end)
        function work() socket:Send("flood " .. COUNT) end
    )");
    Report("100,000 WebSocket messages to a script: rate over ws's",
           SpeedOverNode("flood", server.Url("ws"), 100000, server), AtLeast(0.9));
}

TEST_F(NetworkBench, Chat) {
    Certificates certificates;
    const NodePeer server("chat.js", certificates.PeerOptions());
    Global("PORT", static_cast<double>(server.Port()));
    Lua(R"(
        local chat = com.vemo.chat.ChatClient.Instance
        chat.OnReciveNewChatData = function(data) done = data.jsonStr and done + 1 end
        chat:ConnectChatServer(function() connected = true end, nil, "127.0.0.1", PORT)
        function work() chat:reqSayInPlayList({"flood"}, tostring(COUNT)) end
    )");
    Report("100,000 chat texts to a script: time over that of ws and JSON.parse",
           1 / SpeedOverNode("chat", server.Url("wss"), 100000, server), AtMost(3));
}

TEST_F(NetworkBench, Download) {
    const Nginx nginx;
    nginx.Serve("large", "");
    ASSERT_EQ(truncate(nginx.PathOf("large").c_str(), 512 << 20), 0);
    const std::string url = nginx.Url() + "/large", target = folder.Path("large");
    Source("lua/Main.lua", fmt::format(R"(
        local task, frames = qx.HttpTask.New("{}", "{}"), 0
        UpdateBeat:Add(function() frames = frames + 1 end)
        task:SetCallback(function() print("frames " .. frames) Engine.Quit(task.error and 1 or 0) end)
        print("started")
        task:Start()
    )",
                                       url, target));
    Pack();

    double ours = 1e9, curl = 1e9, flushedCurl = 1e9, punctuality = 0;
    for (int round = 0; round < 3; ++round) {
        const auto player = Launch({});
        player->WaitForLine("started");
        int frames = 0;
        const double seconds = SecondsFor([&] { frames = std::stoi(player->WaitForLine("frames ")); });
        ASSERT_EQ(player->Wait().status, 0);
        ours = std::min(ours, seconds);
        punctuality = std::max(punctuality, frames / (seconds * 30));
        folder.Remove("large");

        const double fetching = SecondsFor([&] { Process::Run({"curl", "-s", "-o", target + ".tmp", url}); });
        curl = std::min(curl, fetching);
        flushedCurl = std::min(flushedCurl, fetching + SecondsFor([&] { Files::Commit(target + ".tmp", target); }));
        folder.Remove("large");
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    Report("512 MB download at 30 frames a second: speed over curl's", curl / ours, AtLeast(0.9));
    Report("  the same, when curl's file is flushed to disk as ours is", flushedCurl / ours, AtLeast(0.9));
    Report("  frames run over frames due", punctuality, AtLeast(0.95));
    Report("  peak memory over the file's size", static_cast<double>(children.ru_maxrss) / (512 << 10), AtMost(0.2));
}

} // namespace qx::test
