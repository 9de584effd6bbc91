/*
 * Drives SocketIoClient against a Node server that sends whatever frames a test asks for, once for
 * each protocol generation. Handlers set in Open write the client's events into one string,
 * separated by spaces, and EventsUntil steps the game until a given word appears, then returns the
 * string and empties it. Comparing the whole string checks the order of events and also that no
 * others came between. ServerSends adds the word "ack" when the server answers, which marks the
 * point where its frames have been handled.
 */
#include "engine/net/SocketIoClient.h"

#include "engine/core/Json.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

namespace qx::test {

using namespace std::chrono_literals;

/// Against the servers of socket.io 2.x and 4.x, which speak different revisions of the protocol.
class SocketIoClientThreadedTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // The generation goes last, after the arguments of the test.
    std::vector<std::string> Generation(std::vector<std::string> arguments = {}) const {
        arguments.insert(arguments.end(), {"--generation", GetParam()});
        return arguments;
    }

    void Open(const NodePeer& server, SocketIoClient::Options settings = {}) {
        Start();
        // The short delay keeps the many reconnections of these tests from taking real time.
        settings.reconnectionDelay = 1ms;
        client = std::make_shared<SocketIoClient>(server.Url(), settings);
        for (const char* name : {"connect", "disconnect", "error", "reconnect", "reconnecting", "binaryevent",
                                 "reconnect_attempt", "reconnect_failed"})
            client->On(name, [this, name](const SocketIoClient::Event& event) {
                // A failure is logged by its code, so an error reads "Protocol", "Timeout" or
                // "User" and not "error".
                events += (event.failure ? event.failure->code : name) + " ";
            });
        client->Open();
    }

    /// The events up to the one given, or up to an "ack".
    std::string EventsUntil(const std::string& last) {
        // The spaces on both sides keep "connect" from being found within "reconnect" or
        // "disconnect".
        const std::string pattern = " " + last + " ";
        StepUntil([&] { return (" " + events).find(pattern) != std::string::npos; }, last);
        return std::exchange(events, {});
    }

    void ServerSends(std::string_view frames) {
        // The frames are a JSON array in which a string stands for a text frame and a list of
        // numbers for the bytes of a binary one.
        client->Emit("message", {"raw", frames, 0}, [this](const SocketIoPacket&) { events += "ack "; });
    }

    std::shared_ptr<SocketIoClient> client;
    std::string events;
};

INSTANTIATE_TEST_SUITE_P(, SocketIoClientThreadedTest, testing::Values("2", "3", "4"),
                         [](const auto& info) { return "SocketIo" + info.param; });

TEST_P(SocketIoClientThreadedTest, MalformedPacketsEndTheConnectionAndStrayOnesAreDropped) {
    const NodePeer server("game.js", Generation());
    Open(server);
    EventsUntil("connect");

    // Among these are packets cut short, numbers out of range, an announced attachment that
    // another packet preempts, and a binary message that nothing announced.
    std::vector<const char*> malformed = {R"([""])",
                                          R"(["x"])",
                                          R"(["4"])",
                                          R"(["49"])",
                                          R"(["42"])",
                                          R"(["42[{}]"])",
                                          R"(["42[\"open\\"])",
                                          R"(["0{"])",
                                          R"(["0{\"pingInterval\":1e99,\"pingTimeout\":1}"])",
                                          R"(["45-[\"a\"]"])",
                                          R"(["45999999999-[\"a\"]"])",
                                          R"(["4599999999999999999999999-[\"a\"]"])",
                                          R"(["451-[\"a\"]", "40"])",
                                          R"([[4, 1]])"};
    if (GetParam() == "2") // Later servers send attachments bare, so any binary message is one.
        malformed.push_back(R"(["451-[\"a\"]", []])");
    for (const char* frames : malformed) {
        ServerSends(frames);
        // The missing "ack" shows that the connection ended before the server's answer counted.
        // The wait ends on a new connection, which the next case uses.
        EXPECT_EQ(EventsUntil("connect"), "Protocol disconnect reconnecting reconnect_attempt reconnect connect ")
            << frames;
    }
    // These are well formed but meet nobody: acknowledgements of calls never made, a second
    // connect, another namespace. An event that the server names "disconnect" must not pass for
    // the client's own.
    for (const char* frames : {R"(["43777[]"])", R"(["43[]"])", R"(["461-777[]", [4]])", R"(["40", "6", "2"])",
                               R"(["41/other", "451-/other,[\"a\"]", [4]])", R"(["42[\"disconnect\"]"])"}) {
        ServerSends(frames);
        EXPECT_EQ(EventsUntil("ack"), "ack ") << frames;
    }
    ServerSends(R"(["44\"refused\""])");
    // A refusal reaches the error handler, yet the ack after it shows that the connection stands.
    EXPECT_EQ(EventsUntil("ack"), "User ack ");
}

TEST_P(SocketIoClientThreadedTest, TellingTheGenerationCostsTheServerNoConnectionAndNoEvent) {
    // A server that makes namespaces on demand lets the probe in, and one that is slow to admit a client to "/" lets
    // the probe's answer come first: from socket.io 3.x on, since 2.x admits to other namespaces only after "/".
    const std::string probe = "joined /generation-probe\nleft /generation-probe\n",
                      visit = "connected /socket.io/?EIO=4&transport=websocket\n";
    for (const bool onDemand : {false, true}) {
        NodePeer server("game.js",
                        Generation(onDemand ? std::vector<std::string>{"--on-demand"} : std::vector<std::string>()));
        Open(server);
        // An empty list sends no frames, so the ack is a plain round trip, by which time any stray
        // event would have been logged.
        ServerSends("[]");
        EXPECT_EQ(EventsUntil("ack"), "connect ack ");
        client->Close();
        // The client's last packets leave as frames go on, as they do in a game.
        StepUntil([&] { return server.Output().find("disconnected ") != std::string::npos; },
                  "the server's disconnect");

        // From socket.io 4.3 on the handshake tells, and nothing is probed.
        const std::string seen = !onDemand || GetParam() == "4" ? visit
                                 : GetParam() == "2"            ? visit + probe
                                                                : probe + visit;
        const std::string output = server.Output();
        // The server's first line of output is left out of the comparison.
        EXPECT_EQ(output.substr(output.find('\n') + 1), seen + "disconnected 1: client namespace disconnect\n")
            << onDemand;
    }
}

TEST_P(SocketIoClientThreadedTest, KeepsTheHeartbeatAndNoticesASilentServer) {
    NodePeer server("game.js", Generation({"--ping-interval", "20", "--ping-timeout", "2000"}));
    Open(server, {.reconnectionAttempts = 2, .timeout = 2s});
    StepUntil([&] { return server.Output().find("heartbeat\nheartbeat\nheartbeat\n") != std::string::npos; });
    events.clear();

    // A stopped process keeps its sockets open, so no close reaches the client and only the
    // silence can tell it.
    kill(server.Id(), SIGSTOP);
    // The first Timeout is the missed heartbeat, the other two are the attempts allowed above.
    // After the last one the client gives up and closes.
    EXPECT_EQ(EventsUntil("reconnect_failed"),
              "Timeout disconnect reconnecting reconnect_attempt Timeout reconnect_attempt Timeout reconnect_failed ");
    EXPECT_TRUE(client->IsClosed());
}

TEST_P(SocketIoClientThreadedTest, AnyHandlerMayCloseAndDropTheClient) {
    const NodePeer server("game.js", Generation());
    for (const char* name :
         {"connect", "binaryevent", "error", "disconnect", "reconnecting", "reconnect_attempt", "reconnect"}) {
        Open(server);
        // The exchange empties the member first, so the temporary may be the last owner and the
        // client may be destroyed inside its own callback. Clearing the log afterwards makes any
        // event that still arrives show up below.
        client->On(name, [this](const SocketIoClient::Event&) {
            std::exchange(client, nullptr)->Close();
            events.clear();
        });
        // One script reaches all the handlers: a binary event for "binaryevent", then a malformed
        // "x" that brings on the error, the disconnect and the reconnection. The second binary
        // event must not arrive once the first has closed the client.
        ServerSends(R"(["451-[\"a\"]", [4], "451-[\"b\"]", [4], "x"])");
        StepUntil([&] { return !client; }, name);
        // Extra frames give late events a chance to arrive before the log is checked.
        Step(5);
        EXPECT_EQ(events, "") << name;
    }
}

} // namespace qx::test
