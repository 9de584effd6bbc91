#include "Ratio.h"
#include "engine/core/Files.h"
#include "engine/core/FrameStages.h"
#include "engine/script/LuaRef.h"
#include "peers/Certificates.h"
#include "peers/Nginx.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace qx::test {

/// The fields of /proc/ID/stat, for a process or a thread, that follow the name, which may hold spaces: the third on.
std::istringstream StatFields(int id) {
    std::ifstream stat(fmt::format("/proc/{}/stat", id));
    const std::string text{std::istreambuf_iterator<char>(stat), {}};
    return std::istringstream(text.substr(text.rfind(')') + 2));
}

/// Field `number` of /proc/ID/stat, counted from 1, where it is a number.
double StatField(int id, int number) {
    std::istringstream fields = StatFields(id);
    std::string skipped;
    for (int field = 3; field < number; ++field)
        fields >> skipped;
    double value = 0;
    fields >> value;
    return value;
}

/// The processor time that a process has had, in seconds: its user and system time, the 14th and 15th fields.
double CpuSeconds(int process) {
    return (StatField(process, 14) + StatField(process, 15)) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Keeps a thread on one processor for as long as it lives; 0 is the calling thread.
class KeptOn {
public:
    KeptOn(int thread, int processor) : m_Thread(thread) {
        sched_getaffinity(thread, sizeof m_Allowed, &m_Allowed);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(processor, &one);
        sched_setaffinity(thread, sizeof one, &one);
    }
    KeptOn(const KeptOn&) = delete;
    ~KeptOn() { sched_setaffinity(m_Thread, sizeof m_Allowed, &m_Allowed); }

    /// The processor that a thread last ran on: the 39th field.
    static int ProcessorOf(int thread) { return static_cast<int>(StatField(thread, 39)); }

    /// The processor that the calling thread runs on, or if that is `taken`, another that it may run on; `taken`
    /// itself on a machine of one.
    static int ProcessorBeside(int taken) {
        if (const int processor = sched_getcpu(); processor != taken)
            return processor;
        cpu_set_t allowed;
        sched_getaffinity(0, sizeof allowed, &allowed);
        for (int processor = 0; processor < CPU_SETSIZE; ++processor)
            if (processor != taken && CPU_ISSET(processor, &allowed))
                return processor;
        return taken;
    }

private:
    int m_Thread;
    cpu_set_t m_Allowed;
};

class NetworkBench : public GameTest {
protected:
    /// In a row on one connection: node, as server and as client, reaches its speed only once its compiler is warm.
    static constexpr int ROUNDS = 3;
    /// A game's frame rate.
    static constexpr int FRAME_RATE = 30;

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

    /// Races the scripts, at the frame rate or back to back, against node's client doing `nodeWork`, on `server`.
    Race RaceNode(const std::string& nodeWork, const std::string& url, int count, const Process& server,
                  int frameRate = 0) {
        Global("COUNT", static_cast<double>(count));
        StepUntil("connected");
        double ours = 1e9, theirs = 1e9, ourCpu = 1e9, theirCpu = 1e9;
        for (int turn = 0; turn < 3; ++turn) {
            double cpu = CpuSeconds(server.Id());
            for (int round = 0; round < ROUNDS; ++round)
                ours = std::min(ours, SecondsOfRound(frameRate));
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

    /// The median time of the scripts' requests in turn, back to back, over that of node's client doing `nodeWork`,
    /// on `server`: the least of each's rounds, taken in turn. The scripts' `work()` asks once and counts `done` up
    /// to 1.
    ///
    /// Which processor a client has, against the server's, moves a request's time by a tenth, more than the clients
    /// differ by: node's client took 72 us on one processor and 80 on another, against a server on a third. So the
    /// server's thread stays where it is, and in each turn both clients run on the processor of the scripts' thread.
    /// Left to the system, node's client, a new process each turn, would draw a place anew three times and ours once.
    double MedianOverNode(const std::string& nodeWork, const std::string& url, int count, const Process& server) {
        Global("COUNT", 1.0);
        StepUntil("connected");
        const LuaFunction work = LuaState::LoadText("done = 0 work()", "=work");
        const LuaFunction isDone = LuaState::LoadText("return done == COUNT", "=condition");
        const int serverProcessor = KeptOn::ProcessorOf(server.Id());
        const KeptOn serverKept(server.Id(), serverProcessor);
        std::vector<double> times(count);
        double ours = 1e9, theirs = 1e9;
        for (int turn = 0; turn < 3; ++turn) {
            const int processor = KeptOn::ProcessorBeside(serverProcessor);
            {
                const KeptOn kept(0, processor);
                for (int round = 0; round < ROUNDS; ++round) {
                    for (double& time : times)
                        time = SecondsFor([&] {
                            for (work.Call(); !isDone.Call<bool>();)
                                Step();
                        });
                    std::ranges::nth_element(times, times.begin() + count / 2);
                    ours = std::min(ours, times[count / 2]);
                }
            }
            Process node({"taskset", "--cpu-list", std::to_string(processor), "node",
                          RepositoryPath("tests/peers/clients.js"), nodeWork, url, std::to_string(count),
                          std::to_string(ROUNDS)});
            theirs = std::min(theirs, std::stod(node.WaitForLine("median ")));
            node.Wait();
        }
        return ours / theirs;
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

// Frames that run back to back spin against the machine's scheduler, which now and then leaves a request waiting for
// the processor: their rows are figures, and the goals are for a game's frame rate.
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
    const std::string bare = server.Url("ws") + "/socket.io/?EIO=3&transport=websocket";
    Report("channel requests in turn: the median request's time over a bare WebSocket client's",
           MedianOverNode("in-turn-bare", bare, 2000, server), AtMost(1));
    Report("  their rate over the bare client's", RaceNode("in-turn-bare", bare, 2000, server).speed);
    Report("allocations of a channel request on the main thread, once warm", AllocationsPerRequest(1000), AtMost(0));
    Lua(R"(
        local function count() done = done + 1 end
        function work() for _ = 1, COUNT do channel:EmitMessage("echo", '{"id":1}', count) end end
    )");
    const Race paced = RaceNode("at-once", server.Url(), 10000, server, FRAME_RATE);
    Report("10,000 channel requests at once at 30 frames a second: rate over socket.io-client's", paced.speed,
           AtLeast(1));
    Report("  the server's processor time a request, over that with socket.io-client", paced.serverCpu, AtMost(1));
    const Race atOnce = RaceNode("at-once", server.Url(), 10000, server);
    Report("  the same back to back: rate over socket.io-client's", atOnce.speed);
    Report("  the server's processor time a request back to back, over that with socket.io-client", atOnce.serverCpu);
    Report("  the rate at 30 frames a second over that back to back", atOnce.seconds / paced.seconds, AtLeast(0.85));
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
    Report("100,000 WebSocket messages to a script at 30 frames a second: rate over ws's",
           RaceNode("flood", server.Url("ws"), 100000, server, FRAME_RATE).speed, AtLeast(1));
    Report("  the same back to back", RaceNode("flood", server.Url("ws"), 100000, server).speed);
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
           1 / RaceNode("chat", server.Url("wss"), 100000, server).speed, AtMost(3));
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
    Report("512 MB download at 30 frames a second: speed over curl's followed by a flush to disk", flushedCurl / ours,
           AtLeast(1));
    Report("  over curl's alone", curl / ours);
    Report("  frames run over frames due", punctuality, AtLeast(0.95));
    Report("  peak memory over the file's size", static_cast<double>(children.ru_maxrss) / (512 << 10), AtMost(0.2));
}

} // namespace qx::test
