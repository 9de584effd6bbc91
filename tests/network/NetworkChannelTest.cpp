/*
 * Exercises the Lua network channel against socket.io servers run in Node. Prepare creates a
 * channel whose callbacks append words to the global text `heard`. HeardUntil steps frames until a
 * given word turns up, then returns the text and clears it, so each expectation covers what was
 * heard since the last one, in order. The parameterized tests repeat this for three server
 * generations, and several of them also compare the log or wait for the server's own output.
 */
#include "peers/Certificates.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace qx::test {

class NetworkChannelThreadedTest : public GameTest {
protected:
    /// Gives the scripts `channel`, whose callbacks write into the text `heard`, as does the function `hear(word)`.
    void Prepare(const std::string& url) {
        Global("URL", url);
        // A callback from `hear` joins its word and arguments with colons and adds a space: hear
        // "echo" called with "last" writes "echo:last ". The handler for onError passes on the
        // code alone, which keeps addresses and system messages out of the text.
        Lua(R"(
            heard = ""
            function hear(word) return function(...) heard = heard .. table.concat({word, ...}, ":") .. " " end end
            channel = ManagerFacade.NetworkManager:CreateChannel("game")
            for _, name in ipairs {"onDisconnect", "onReconnect", "onReconnecting", "onBinaryEvent",
                                   "onReconnect_attempt", "onReconnect_failed"} do
                channel[name] = hear(name)
            end
            channel.onError = function(failure) hear "onError" (failure.code) end
        )");
    }

    std::string HeardUntil(const std::string& word) {
        // This is a plain substring search, so "connect" is also found within "onDisconnect". A
        // longer text such as "attempt onError" waits for two events in a row.
        StepUntil("heard:find('" + word + "', 1, true)");
        const std::string heard = Eval("heard").AsText();
        // No frame runs between reading the text and clearing it, so no event is lost between two
        // calls.
        Lua("heard = ''");
        return heard;
    }
};

TEST_F(NetworkChannelThreadedTest, TheManagerKeepsChannelsInOrder) {
    // The list follows the order of creation, b before a, and names are case-sensitive. Deleting a
    // channel twice gives true and then false, while creating one twice raises an error. The
    // deleted channel `a` can still be called, but raises because it was never opened.
    Lua(R"(
        local manager = ManagerFacade.NetworkManager
        local b, a = manager:CreateChannel("b"), manager:CreateChannel("a")
        fails("Socket channel :a is already.", manager.CreateChannel, manager, "a")
        equal({manager.Count, manager:HasChannel("A"), manager:GetChannel("a").Name}, {2, false, "a"})
        equal(manager:GetAllChannel(), {b, a})
        equal({manager:DeleteChannel("b"), manager:DeleteChannel("b"), manager:GetChannel("b")}, {true, false})
        manager:DeleteAllChannel()
        equal(manager:GetAllChannel(), {})

        fails("has no connection", a.EmitMessage, a, "echo", "{}", nil)
        fails("'nonsense'", a.Open, a, "nonsense", nil)
        fails("has never been opened", a.Reopen, a, nil)
    )");
}

/// Against the servers of socket.io 2.x and 4.x.
class ChannelOnEveryServerThreadedTest : public NetworkChannelThreadedTest,
                                         public testing::WithParamInterface<std::string> {
protected:
    std::vector<std::string> Generation(std::vector<std::string> arguments = {}) const {
        arguments.insert(arguments.end(), {"--generation", GetParam()});
        return arguments;
    }
};

INSTANTIATE_TEST_SUITE_P(, ChannelOnEveryServerThreadedTest, testing::Values("2", "3", "4"),
                         [](const auto& info) { return "SocketIo" + info.param; });

TEST_P(ChannelOnEveryServerThreadedTest, RequestsAndPushesCarryBytesOverTls) {
    Certificates certificates;
    NodePeer server("game.js", Generation(certificates.PeerOptions()));
    Prepare(server.Url("https") + "/socket.io/?token=t");
    // Requests made before the connection stands wait for it. The "last" request comes from the
    // connect callback, and its reply follows theirs. A nil handler leaves no trace of its reply,
    // and a handler that raises does not stop those after it. Offsets in the UTF-8 errors count
    // bytes from 0: "é" takes 0 and 1, so the bad byte is at 2.
    Lua(R"(
        channel:Open(URL, function() hear "connect" () channel:EmitMessage("echo", "last", hear "echo") end)
        channel:EmitMessage("arguments", '{"a":"é"}', hear "arguments")
        channel:EmitMessage("bytes", "", function(reply) bytes = reply end)
        channel:EmitMessage("echo", "unheard", nil)
        channel:EmitMessage("echo", "", function() error("a faulty reply handler") end)
        channel:EmitMessage("plain", "", hear "plain")
        channel:EmitMessage("push", 'say "hi", [all]', nil)
        fails("cannot send 'echo' on channel game: json is no UTF-8 text, from the byte 0xFF at offset 2",
              channel.EmitMessage, channel, "echo", "é\255", nil)
        fails("cannot send a request on channel game: mq is no UTF-8 text, from the byte 0xC3 at offset 0",
              channel.EmitMessage, channel, "\195", "", nil)
    )");
    EXPECT_EQ(HeardUntil("last"), R"(connect arguments:["arguments","{\"a\":\"é\"}",0] plain: )"
                                  R"(onBinaryEvent:say "hi", [all]:first echo:last )");
    Lua(R"(equal(bytes, "\0\4\255"))");
    ExpectEscaped(1);
    // The channel puts its own parameters ahead of the caller's token, and they are the same for
    // all three generations.
    EXPECT_EQ(server.WaitForLine("connected "), "/socket.io/?EIO=4&transport=websocket&token=t");

    // Quitting has to take leave of the server properly, which then reports a namespace disconnect
    // and not a lost connection.
    Quit();
    EXPECT_EQ(server.WaitForLine("disconnected 1: "), "client namespace disconnect");
}

TEST_P(ChannelOnEveryServerThreadedTest, ComesBackAfterAServerRestartWithTheRequestsThatWaited) {
    // The optional lets the test end the server and later start another on the same port, where
    // the channel keeps trying to connect.
    std::optional<NodePeer> server(std::in_place, "game.js", Generation());
    const std::string port = std::to_string(server->Port());
    Prepare(server->Url());
    Lua(R"(channel:Open(URL, function() hear "connect" () error("a faulty callback") end))");
    HeardUntil("connect");
    EXPECT_THAT(Log(), HasSubstr("a faulty callback"));

    // The first onError is for the lost connection and the second for the failed attempt to
    // return. Waiting for "attempt onError" makes sure that both have been heard.
    server.reset();
    EXPECT_EQ(HeardUntil("attempt onError"),
              "onError:Transport onDisconnect onReconnecting onReconnect_attempt onError:Transport ");
    EXPECT_THAT(Log(),
                HasSubstr("[Warning] error code: Transport, msg: the connection to 127.0.0.1:" + port + " was lost: "));
    EXPECT_THAT(Log(), HasSubstr("[Warning] error code: Transport, msg: cannot connect to 127.0.0.1:" + port));
    // While the connection is down, 1000 requests may wait, and the next one raises an error
    // instead of joining them.
    Lua(R"(
        replies = {}
        for i = 1, 1000 do channel:EmitMessage("echo", tostring(i), function(reply) replies[#replies + 1] = reply end) end
        fails("1000 requests already wait for the connection to 127.0.0.1:", channel.EmitMessage, channel, "echo", "", nil)
    )");
    server.emplace("game.js", Generation({"--port", port}));
    StepUntil("#replies == 1000");
    Lua(R"(equal({replies[1], replies[1000]}, {"1", "1000"}) channel:EmitMessage("echo", "after", hear "echo"))");
    // A return is told through onReconnect alone; the connect callback given to Open is not called
    // again.
    EXPECT_EQ(HeardUntil("echo:after"), "onReconnect_attempt onReconnect echo:after ");

    Lua(R"(channel:EmitMessage("kick", "", nil))");
    // A disconnect asked for by the server is no fault: no onError comes, and the channel has no
    // connection afterwards, so requests raise at once instead of waiting.
    EXPECT_EQ(HeardUntil("onDisconnect"), "onDisconnect ");
    Lua(R"(fails("has no connection", channel.EmitMessage, channel, "echo", "", nil))");
}

TEST_P(ChannelOnEveryServerThreadedTest, AConnectionThatEndsOnAFaultyFrameSaysWhy) {
    NodePeer server("game.js", Generation());
    Prepare(server.Url("ws"));
    Lua(R"(channel.onError = function(failure) hear "onError" (failure.code, failure.message) end)");
    const struct {
        const char* name;
        const char* bytes; ///< In hexadecimal: what the server writes before it hangs up.
        const char* code;
        const char* reason; ///< After the connection's address.
    } faults[] = {
        {"text that is not UTF-8", "8102fffe", "Transport", "was lost: the server sent text that is not UTF-8"},
        {"a reserved opcode", "8300", "Transport", "was lost: the server sent a frame of no known kind"},
        {"a frame cut short", "8105343261", "Transport", "was lost: the server hung up"},
        {"a frame beyond the size limit", "827f0000000100000000", "Transport",
         "was lost: the server sent a message of more than 64 MB"},
        {"text of no known kind", "810378797a", "Protocol", "was dropped: a message is of no known kind"},
        {"a close over a fault", "880b03f1746f6f206c61726765", "Transport",
         "was lost: the server closed it with the code 1009: too large"},
    };
    for (const auto& fault : faults) {
        // The handler is set after Open because opening over an earlier connection can clear it,
        // as happens in the test on opening again.
        Lua(R"(channel:Open(URL, hear "connect") channel.onDisconnect = hear "onDisconnect")");
        HeardUntil("connect");
        // Without this, a warning from an earlier round could satisfy the check on the log.
        ClearLog();
        Lua(fmt::format(R"(channel:EmitMessage("wire", "{}", nil))", fault.bytes));
        const std::string reason = fmt::format("the connection to 127.0.0.1:{} {}", server.Port(), fault.reason);
        EXPECT_EQ(HeardUntil("onDisconnect"), fmt::format("onError:{}:{} onDisconnect ", fault.code, reason))
            << fault.name;
        EXPECT_THAT(Log(), HasSubstr(fmt::format("[Warning] error code: {}, msg: {}", fault.code, reason)))
            << fault.name;
    }

    // A server that stops answering is noticed as well.
    Lua(R"(channel:Close())");
    NodePeer stalling("game.js", Generation({"--ping-interval", "20", "--ping-timeout", "200"}));
    Global("URL", stalling.Url("ws"));
    Lua(R"(
        channel = ManagerFacade.NetworkManager:CreateChannel("stalled")
        channel.onError = function(failure) hear "onError" (failure.code) end
        channel:Open(URL, hear "connect")
    )");
    HeardUntil("connect");
    // A stopped process keeps its sockets open, so the client sees silence and no hang-up. The
    // short ping times let it notice soon, and the code is Timeout where a lost connection gives
    // Transport.
    kill(stalling.Id(), SIGSTOP);
    EXPECT_EQ(HeardUntil("onError"), "onError:Timeout ");
}

TEST_P(ChannelOnEveryServerThreadedTest, OpeningAgainEndsThePreviousConnection) {
    NodePeer server("game.js", Generation());
    Prepare(server.Url("ws"));
    Lua(R"(channel:Open(URL, function() channel:Reopen(hear "second") end))");
    // The first connection ends without a word: neither its onDisconnect nor an onError is heard.
    EXPECT_EQ(HeardUntil("second"), "second ");
    server.WaitForLine("disconnected 1");
    // Reopening from the connect callback clears the handlers for disconnecting and reconnecting,
    // along with the connect callback, and leaves the other four in place.
    Lua(R"(
        equal({channel._onConnect, channel.onDisconnect, channel.onReconnect, channel.onReconnecting}, {})
        assert(channel.onBinaryEvent and channel.onReconnect_attempt and channel.onReconnect_failed and channel.onError)

        channel.onDisconnect = function() channel:Reopen(hear "third") end
        channel:EmitMessage("drop", "", nil)
    )");
    EXPECT_EQ(HeardUntil("third"), "onError:Transport third ");

    // The dropped client would have been back within a second and a half.
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(1700);
    StepUntil([&] { return std::chrono::steady_clock::now() > later; });
    // Reopening from within onDisconnect left that handler set, unlike the reopening from the
    // connect callback. The reply of 4 matches the four openings made here; had the dropped client
    // come back as well, there would have been a fifth connection.
    Lua(R"(assert(channel.onDisconnect) channel:Reopen(nil) channel:EmitMessage("number", "", hear "number"))");
    EXPECT_EQ(HeardUntil("number"), "number:4 ");
}

} // namespace qx::test
