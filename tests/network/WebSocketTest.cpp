/*
 * Tests the Lua WebSocket against Node servers, partly over TLS, and how it shares the frame loop
 * with HTTP downloads. SetUp creates a socket whose events append to the one list `heard`, so
 * their order can be compared, while `last` and `closure` keep the latest message and close
 * record. Tests mostly step frames until the list is long enough. Those about waiting call
 * FrameStages::Idle directly, which may read from sockets but must leave the scripts' callbacks to
 * the next frame.
 */
#include "engine/core/FrameStages.h"
#include "engine/net/WebRequest.h"
#include "peers/Certificates.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <sys/ioctl.h>

namespace qx::test {

class WebSocketThreadedTest : public GameTest {
protected:
    /// Gives the scripts `socket`, whose events gather in the list `heard`.
    void SetUp() override {
        // An empty string is true in Lua, so an empty text is recorded as "", and the word
        // "binary" stands for a message whose Data is nil. The function onConnect is no field of
        // the socket, as each Open takes its own callback.
        Lua(R"(
            heard, socket = {}, qx.WebSocket.New()
            function hear(what) heard[#heard + 1] = what end
            function onConnect() hear "open" end
            socket.onMessage = function(message) last = message hear(message.Data or "binary") end
            socket.onError = function(problem) hear(problem.Message) end
            socket.onClose = function(record) closure = record hear(record.Code) end
        )");
    }
};

TEST_F(WebSocketThreadedTest, TalksOverTlsAndHearsTheServerClose) {
    Certificates certificates;
    const NodePeer server("websocket.js", certificates.PeerOptions());
    Global("PORT", static_cast<double>(server.Port()));
    // The texts are sent while the socket is still connecting, so they have to wait and then go
    // out in order.
    Lua(R"(
        socket:Open("localhost", PORT, onConnect)
        equal(socket._state, qx.WebSocket.State.Connecting)
        long = ("x"):rep(3000000)
        for _, text in ipairs {"héllo", "", "bad\255", long, "binary"} do socket:Send(text) end
    )");
    // The six entries are the opening and one answer to each text. The byte 255 is not valid UTF-8
    // and comes back as 239, 191, 189, the replacement character. The text "binary" is answered
    // with three raw bytes.
    StepUntil("#heard == 6");
    Lua(R"(
        equal(heard, {"open", "héllo", "", "bad\239\191\189", long, "binary"})
        equal({last.IsText, last.IsBinary, last.IsPing, tostring(last.RawData)}, {false, true, false, "\0\255\7"})
        heard = {}
        socket:Send("bye")
    )");
    StepUntil("closure");
    // After the server's close the state stays Connect until the script calls Close. In between, a
    // Send does not raise; its failure arrives through onError at the next Update. After Close,
    // Send raises at once.
    Lua(R"(
        equal({closure.Reason, closure.WasClean, socket._state}, {"enough", true, qx.WebSocket.State.Connect})
        socket:Send("too late")
        socket:Update()
        equal(heard, {"last", 4001, "a message could not be sent: the connection has ended"})
        socket:Close()
        fails("not open", socket.Send, socket, "closed")
    )");
}

TEST_F(WebSocketThreadedTest, AScriptThatWaitsWithinAFrameGetsItsReplies) {
    Certificates certificates;
    const NodePeer server("websocket.js", certificates.PeerOptions());
    Global("PORT", static_cast<double>(server.Port()));
    Lua(R"(socket:Open("localhost", PORT, onConnect))");
    StepUntil("#heard == 1");
    // All of this runs within one Lua call and no frame is stepped, so Update alone has to send
    // and receive. If no answer comes in time, `ask` returns the previous entry and the comparison
    // fails.
    Lua(R"(
        local function ask(text)
            socket:Send(text)
            local count, giveUp = #heard, os.clock() + 10
            while #heard == count and os.clock() < giveUp do socket:Update() end
            return heard[#heard]
        end
        long = ("y"):rep(1000000)
        equal({ask "one", ask(long) == long, ask "three"}, {"one", true, "three"})
    )");
}

TEST_F(WebSocketThreadedTest, TheTimeAFrameWaitsReadsWhatArrivesAndCallsNothing) {
    NodePeer server("websocket.js");
    const NodePeer web("http.js");
    Global("URL", server.Url("ws"));
    Global("STALLS", web.Url() + "/stall");
    Lua(R"(socket:Open(URL, 0, onConnect))");
    StepUntil("#heard == 1");
    // Alone, and beside a download that the wait serves too.
    for (const bool hasDownload : {false, true}) {
        if (hasDownload) {
            Lua(R"(task = qx.HttpTask.New(STALLS, TEMP .. "/file") task:Start())");
            StepUntil("task.bytesDownloaded == 1000");
        }
        // The search for "poured" starts here, so the second round cannot be satisfied by the
        // first round's line.
        const std::size_t seen = server.Output().size();
        // Far more than the kernel holds for a connection: the server gets it all out only if the waits read it.
        Lua(R"(heard = {} socket:Send("pour 64"))");
        const auto giveUp = std::chrono::steady_clock::now() + PATIENCE;
        while (server.Output().find("poured", seen) == std::string::npos && std::chrono::steady_clock::now() < giveUp)
            FrameStages::Idle(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
        ASSERT_NE(server.Output().find("poured", seen), std::string::npos) << "the server stalled: " << hasDownload;
        // The waits have read messages, yet no callback has run; the frames stepped next deliver
        // all 64.
        Lua("equal(heard, {})");
        StepUntil("#heard == 64");
    }
    // The download is still stalled, so it was in progress throughout the second round.
    Lua("assert(not task.isDone)");
}

TEST_F(WebSocketThreadedTest, ASmallMessageThatComesWhileAFrameWaitsIsLeftForTheFramesStart) {
    const NodePeer server("websocket.js"), web("http.js");
    Global("URL", server.Url("ws"));
    Global("STALLS", web.Url() + "/stall");
    Lua(R"(socket:Open(URL, 0, onConnect))");
    StepUntil("#heard == 1");
    // What the open socket holds that no one has read yet.
    const auto unread = [] {
        int bytes = 0;
        for (const pollfd& socket : FrameStages::WatchedSockets())
            ioctl(socket.fd, FIONREAD, &bytes);
        return bytes;
    };
    // The frame's own wait, and a download's: the echo stays in the kernel while they last, and the frame reads it.
    for (const bool hasDownload : {false, true}) {
        if (hasDownload) {
            Lua(R"(task = qx.HttpTask.New(STALLS, TEMP .. "/file") task:Start())");
            StepUntil("task.bytesDownloaded == 1000");
        }
        Lua(R"(heard = {} socket:Send("ping"))");
        // The short waits go on until the echo lies unread in the kernel. If a wait read it
        // instead, the count would stay at zero until patience runs out.
        const auto giveUp = std::chrono::steady_clock::now() + PATIENCE;
        while (unread() == 0 && std::chrono::steady_clock::now() < giveUp)
            FrameStages::Idle(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
        ASSERT_GT(unread(), 0) << "the wait read the reply: " << hasDownload;
        // A single frame has to be enough to read the reply and call the handler.
        Step();
        Lua(R"(equal(heard, {"ping"}))");
    }
}

TEST_F(WebSocketThreadedTest, ASmallReplyThatComesWhileADownloadWaitsArrivesAtOnce) {
    const NodePeer server("websocket.js"), web("http.js");
    Global("URL", server.Url("ws"));
    Lua(R"(socket:Open(URL, 0, onConnect))");
    StepUntil("#heard == 1");
    // Beside the open socket, whose small messages are left for the frame's start, a reply of a few bytes.
    struct Stopwatch final : DownloadHandler {
        std::optional<std::chrono::steady_clock::time_point> arrival;
        void Receive(ByteView) override { arrival = arrival.value_or(std::chrono::steady_clock::now()); }
    };
    const auto stopwatch = std::make_shared<Stopwatch>();
    const auto request = WebRequest::Get(web.Url() + "/text");
    request->downloadHandler = stopwatch;
    request->Send();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // No frame is stepped after the request is sent, so the reply can arrive only if this one wait
    // delivers it.
    FrameStages::Idle(end);
    ASSERT_TRUE(stopwatch->arrival) << "the reply waited for the next frame";
    EXPECT_LT(*stopwatch->arrival, end);
}

TEST_F(WebSocketThreadedTest, TheServersCloseCodeArrivesHoweverItLeavesTheLine) {
    Certificates certificates;
    const NodePeer server("websocket.js", certificates.PeerOptions());
    for (const char* command : {"rude 0", "rude 1"}) {
        // Clearing `closure` first keeps the record of the first round from ending the second one
        // early. The same socket is opened again without a Close.
        Lua(fmt::format("closure = nil socket:Open('localhost', {}, nil) socket:Send('{}')", server.Port(), command));
        StepUntil("closure");
        EXPECT_EQ(Eval("closure.Code").AsNumber(), 4002) << command;
    }
}

TEST_F(WebSocketThreadedTest, BadCertificatesFailTheConnection) {
    using enum Certificates::Kind;
    Certificates certificates;
    const std::tuple<Certificates::Kind, const char*, const char*> cases[] = {
        {WrongHost, "localhost", "hostname mismatch"},
        {WrongHost, "127.0.0.1", "IP address mismatch"},
        {Expired, "127.0.0.1", "expired"},
        {Untrusted, "127.0.0.1", "self-signed"}};
    // Each case needs its own server, as the certificate is fixed when it starts. The list must
    // hold 1006 alone: neither the connect callback nor onError is called, and the reason is found
    // in the close record.
    for (const auto& [kind, host, reason] : cases) {
        const NodePeer server("websocket.js", certificates.PeerOptions(kind));
        Lua(fmt::format("heard = {{}} socket:Open('{}', {}, onConnect)", host, server.Port()));
        StepUntil("#heard > 0");
        Lua("equal({heard, closure.WasClean, socket._state}, {{1006}, false, qx.WebSocket.State.Connecting})");
        EXPECT_THAT(Eval("closure.Reason").AsText(), HasSubstr(reason));
    }
}

TEST_F(WebSocketThreadedTest, CallbacksMayFailCloseAndReopen) {
    NodePeer server("websocket.js");
    Global("URL", server.Url("ws") + "/path?query");
    // Message 1 raises an error, which is logged and does not stop message 2. That one opens a new
    // connection from within the callback, so the other 998 messages are never heard. The new
    // connection asks to be dropped, which gives 1006. The refused ftp address raises without
    // harming the connection already being opened.
    Lua(R"(
        socket.onMessage = function(message)
            hear(message.Data)
            if message.Data == "message 1" then error("a faulty callback") end
            socket:Open(URL, 0, function() socket:Send("drop") end)
        end
        socket:Open(URL, 0, onConnect)
        socket:Send("flood 1000")
        fails("'ftp://host'", socket.Open, socket, "ftp://host", 0, nil)
    )");
    StepUntil("closure");
    Lua(R"(equal(heard, {"open", "message 1", "message 2", 1006}))");
    EXPECT_THAT(Log(), HasSubstr("a faulty callback"));
    server.WaitForLine("closed 1000"); // The first connection; the dropped one may end before it.
}

TEST_F(WebSocketThreadedTest, QuittingSendsWhatWaitsButDoesNotWaitForADeafServer) {
    NodePeer server("websocket.js");
    const NodePeer web("http.js");
    Global("URL", server.Url("ws"));
    Global("STALLS", web.Url() + "/stall");
    Lua(R"(
        socket:Open(URL, 0, nil)
        socket:Send("deaf")
        other = qx.WebSocket.New()
        other:Open(URL, 0, onConnect)
        task = qx.HttpTask.New(STALLS, TEMP .. "/file")
        task:Start()
    )");
    // The two entries are the opening of `other` and one event of `socket`, whose own opening
    // records nothing because its callback is nil.
    StepUntil("#heard == 2 and task.bytesDownloaded == 1000");
    // No frame is stepped between this Send and Quit, so quitting itself has to get the message
    // out.
    Lua(R"(other:Send("farewell"))");
    const auto start = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
        << "it waited for the closing handshake";
    server.WaitForLine("got farewell");
    // The unfinished download keeps the 1000 bytes it had received when the program quit.
    EXPECT_EQ(folder.Read("file.tmp").size(), 1000u);
}

} // namespace qx::test
