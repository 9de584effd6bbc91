#include "engine/net/SocketIoClient.h"

#include "engine/core/Json.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

namespace qx::test {

using namespace std::chrono_literals;

class SocketIoClientThreadedTest : public GameTest {
protected:
    void Open(const NodePeer& server, SocketIoClient::Options settings = {}) {
        Start();
        settings.reconnectionDelay = 1ms;
        client = std::make_shared<SocketIoClient>(server.Url(), settings);
        for (const char* name : {"connect", "disconnect", "error", "reconnect", "reconnecting", "binaryevent",
                                 "reconnect_attempt", "reconnect_failed"})
            client->On(name, [this, name](const SocketIoClient::Event& event) {
                events += (event.failure ? event.failure->code : name) + " ";
            });
        client->Open();
    }

    /// The events up to the one given, or up to an "ack".
    std::string EventsUntil(const std::string& last) {
        const std::string pattern = " " + last + " ";
        StepUntil([&] { return (" " + events).find(pattern) != std::string::npos; }, last);
        return std::exchange(events, {});
    }

    void ServerSends(std::string_view frames) {
        client->Emit("message", {"raw", frames, 0}, [this](const SocketIoPacket&) { events += "ack "; });
    }

    std::shared_ptr<SocketIoClient> client;
    std::string events;
};

TEST_F(SocketIoClientThreadedTest, MalformedPacketsEndTheConnectionAndStrayOnesAreDropped) {
    const NodePeer server("game.js");
    Open(server);
    EventsUntil("connect");

    for (const char* frames :
         {R"([""])", R"(["x"])", R"(["4"])", R"(["49"])", R"(["42"])", R"(["42[{}]"])", R"(["42[\"open\\"])",
          R"(["0{"])", R"(["0{\"pingInterval\":1e99,\"pingTimeout\":1}"])", R"(["45-[\"a\"]"])",
          R"(["45999999999-[\"a\"]"])", R"(["4599999999999999999999999-[\"a\"]"])", R"(["451-[\"a\"]", "40"])",
          R"(["451-[\"a\"]", []])", R"([[4, 1]])"}) {
        ServerSends(frames);
        EXPECT_EQ(EventsUntil("connect"), "Protocol disconnect reconnecting reconnect_attempt reconnect connect ")
            << frames;
    }
    for (const char* frames : {R"(["43777[]"])", R"(["43[]"])", R"(["461-777[]", [4]])", R"(["40", "6", "2"])",
                               R"(["41/other", "451-/other,[\"a\"]", [4]])", R"(["42[\"disconnect\"]"])"}) {
        ServerSends(frames);
        EXPECT_EQ(EventsUntil("ack"), "ack ") << frames;
    }
    ServerSends(R"(["44\"refused\""])");
    EXPECT_EQ(EventsUntil("ack"), "User ack ");
}

TEST_F(SocketIoClientThreadedTest, PingsAndNoticesASilentServer) {
    NodePeer server("game.js", {"--ping-interval", "20", "--ping-timeout", "2000"});
    Open(server, {.reconnectionAttempts = 2, .timeout = 2s});
    StepUntil([&] { return server.Output().find("heartbeat\nheartbeat\nheartbeat\n") != std::string::npos; });
    events.clear();

    kill(server.Id(), SIGSTOP);
    EXPECT_EQ(EventsUntil("reconnect_failed"),
              "Timeout disconnect reconnecting reconnect_attempt Timeout reconnect_attempt Timeout reconnect_failed ");
    EXPECT_TRUE(client->IsClosed());
}

TEST_F(SocketIoClientThreadedTest, AnyHandlerMayCloseAndDropTheClient) {
    const NodePeer server("game.js");
    for (const char* name :
         {"connect", "binaryevent", "error", "disconnect", "reconnecting", "reconnect_attempt", "reconnect"}) {
        Open(server);
        client->On(name, [this](const SocketIoClient::Event&) {
            std::exchange(client, nullptr)->Close();
            events.clear();
        });
        ServerSends(R"(["451-[\"a\"]", [4], "451-[\"b\"]", [4], "x"])");
        StepUntil([&] { return !client; }, name);
        Step(5);
        EXPECT_EQ(events, "") << name;
    }
}

} // namespace qx::test
