#pragma once

#include "engine/core/Value.h"
#include "engine/net/SocketIoPacket.h"
#include "engine/net/WebSocketAddress.h"

#include <boost/function.hpp>

#include <chrono>
#include <map>

namespace qx {

/// A Socket.IO connection to the default namespace, over WebSocket alone. It speaks both generations of servers, told
/// apart by their handshake: those of socket.io 2.x join the client to the namespace themselves, wait for its pings and
/// begin each binary message with the byte 4; later ones wait for the client to ask for the namespace, send the pings
/// themselves and send binary messages bare. From socket.io 4.3 on the handshake names a "maxPayload"; before, the
/// client asks for a namespace that no server has, and the form of the refusal tells (a server that makes namespaces on
/// demand lets it in instead, and it leaves at once). Main thread only; its events are raised at the start of a frame,
/// and any handler may close or drop the client.
///
/// A lost connection gives "disconnect"; after a delay "reconnecting" once, and "reconnect_attempt" for each attempt,
/// with "error" for each that fails; at last "reconnect" and "connect", or "reconnect_failed". A client that the server
/// disconnects on purpose stays closed. Every event with attachments is raised as "binaryevent".
class SocketIoClient final : public Object {
public:
    using Duration = std::chrono::milliseconds;

    struct Options {
        int reconnectionAttempts = 2147483647;
        Duration reconnectionDelay{1000}; ///< Attempt n waits n times this,
        double randomizationFactor = 0.5; ///< give or take this share,
        Duration reconnectionDelayMax{5000};
        Duration timeout{20000}; ///< How long one attempt to connect may take.
    };

    struct Failure {
        std::string code; ///< "Transport", "Timeout", "Protocol", or "User" for one that the server sent.
        std::string message;
    };

    struct Event {
        const SocketIoPacket* packet = nullptr;
        const Failure* failure = nullptr;
    };

    using Handler = std::function<void(const Event&)>;
    /// It keeps a callable of up to three pointers in place, whatever it holds, where std::function allocates for one
    /// that is not trivially copied: a request need not allocate for its callback.
    using Acknowledgement = boost::function<void(const SocketIoPacket&)>;

    /// An address without a path means "/socket.io/". Throws for a malformed one.
    SocketIoClient(const std::string& url, Options options);
    ~SocketIoClient() override;

    void On(const std::string& eventName, Handler handler) { m_Handlers[eventName] = std::move(handler); }

    void Open();

    /// Leaves the namespace and ends the connection, without an event.
    void Close();
    bool IsClosed() const { return m_State == State::Closed; }

    /// Requests that may wait for a connection; one more is an error.
    static constexpr std::size_t MOST_WAITING = 1000;

    /// Without a connection the event waits for the next one, unless MOST_WAITING do already: then it throws. An
    /// acknowledgement that is still owed when a connection ends never comes.
    void Emit(const std::string& eventName, const Value::List& arguments, Acknowledgement acknowledgement);

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Closed, Connecting, Connected, Resting };
    struct Link;

    struct Request {
        std::uint64_t id;
        std::string text;
        Acknowledgement acknowledgement;
    };

    void Connect();
    void Poll();

    /// All that arrived before `seenUpTo` has been handled, so slow handlers cause no time-out.
    void KeepTime(Clock::time_point seenUpTo);
    /// Takes note that the other side's heartbeat has come.
    void Heard();
    /// Takes the revision of Engine.IO that the server shows; the first one it shows counts. From revision 4 on, the
    /// client asks for the namespace.
    void LearnRevision(int revision);
    void Reconnect();

    void ReceiveText(std::string_view text);
    void ReceiveAttachment(std::string_view bytes);
    void DispatchIfComplete();
    void OnConnected();

    void Transmit(std::uint64_t id, std::string_view text, Acknowledgement acknowledgement);

    /// Ends the connection or the attempt, and plans the next attempt.
    void Lose(const std::optional<Failure>& failure);
    void Raise(const std::string& eventName, const Event& event);
    void Raise(const std::string& eventName) { Raise(eventName, Event()); }

    WebSocketAddress m_Address;
    Options m_Options;
    std::map<std::string, Handler> m_Handlers;
    int m_Polling = 0; ///< Its place in the frame.

    State m_State = State::Closed;
    std::shared_ptr<Link> m_Link;
    Clock::time_point m_Due; ///< Connecting: the time-out. Resting: the next attempt.
    int m_Attempt = 0;       ///< The reconnection attempt under way; 0 while connected.

    std::uint64_t m_NextId = 0;
    std::vector<Request> m_Waiting;
};

} // namespace qx
