#include "engine/net/SocketIoClient.h"

#include "engine/core/Error.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Json.h"
#include "engine/net/WebSocketClient.h"

#include <fmt/format.h>

#include <random>
#include <unordered_map>
#include <utility>

namespace qx {
namespace {

/// The first character of a text message: Engine.IO, the layer below Socket.IO.
constexpr char HANDSHAKE = '0', CLOSE = '1', PING = '2', PONG = '3', MESSAGE = '4', UPGRADE = '5', NOOP = '6';
constexpr char BINARY_MESSAGE = 4;
constexpr std::size_t MOST_SPARE_ENTRIES = 64; ///< How many answered requests are kept for the next ones.

/// A namespace that no server has. Servers of revision 3 refuse it with a text, later ones with an object.
constexpr std::string_view PROBE = "/generation-probe";

/// What the connection has received and the client has not yet seen. Both run on the main thread.
struct Inbox {
    std::vector<std::shared_ptr<WebSocketMessage>> messages;
    std::shared_ptr<WebSocketClosure> closure;
};

WebSocketEvents Filling(const std::shared_ptr<Inbox>& inbox) {
    WebSocketEvents events;
    events.onMessage = [inbox](std::shared_ptr<WebSocketMessage> message) {
        inbox->messages.push_back(std::move(message));
    };
    events.onClose = [inbox](std::shared_ptr<WebSocketClosure> closure) { inbox->closure = std::move(closure); };
    return events;
}

/// A close frame with a code other than a plain goodbye: the server ended the connection over a fault.
bool NamesAFailure(const WebSocketClosure& closure) {
    constexpr std::uint16_t NORMAL = 1000, GOING_AWAY = 1001;
    return closure.wasClean && closure.code != NORMAL && closure.code != GOING_AWAY &&
           closure.code != WebSocketClosure::NO_STATUS;
}

std::string Describe(const WebSocketClosure& closure) {
    if (!NamesAFailure(closure))
        return closure.reason;
    if (closure.reason.empty())
        return fmt::format("the server closed it with the code {}", closure.code);
    return fmt::format("the server closed it with the code {}: {}", closure.code, closure.reason);
}

SocketIoClient::Duration ReadPeriod(const Value& handshake, std::string_view name) {
    const Value& period = handshake[name];
    if (!period.IsNumber() || period.AsNumber() < 1 || period.AsNumber() > INT32_MAX)
        throw FormatError("the handshake has no usable {}", name);
    return SocketIoClient::Duration(static_cast<int>(period.AsNumber()));
}

SocketIoClient::Duration DelayBefore(int attempt, const SocketIoClient::Options& options) {
    // Not the engine's generator: draws at the network's whim would spoil a seeded run.
    static std::minstd_rand generator(std::random_device{}());
    std::uniform_real_distribution<double> jitter(1 - options.randomizationFactor, 1 + options.randomizationFactor);
    const auto delay = options.reconnectionDelay * (attempt * jitter(generator));
    return std::min(std::chrono::ceil<SocketIoClient::Duration>(delay), options.reconnectionDelayMax);
}

} // namespace

/// All that lasts as long as one WebSocket connection.
struct SocketIoClient::Link {
    explicit Link(const WebSocketAddress& address) : socket(address, Filling(inbox), WebSocketClient::Thread::Main) {}

    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    WebSocketClient socket;

    /// The revision of Engine.IO that the server speaks, 3 or 4. It is 0 until the server has shown it.
    int revision = 0;
    /// The handshake gives both; they are zero before it.
    Duration pingInterval{}, pingTimeout{};
    /// When the next ping is due: ours, or in revision 4 the server's.
    Clock::time_point heartbeatDue;
    /// In revision 3, whether heartbeatDue is the time by which the answer to our last ping must come.
    bool awaitsPong = false;

    /// Main thread: the list that the last poll took, kept for its room.
    std::vector<std::shared_ptr<WebSocketMessage>> drained;
    SocketIoPacket incoming;   ///< Read again for each packet, in the room of the last.
    bool isIncomplete = false; ///< The incoming packet waits for attachments.

    using Owed = std::unordered_map<std::uint64_t, Acknowledgement>;
    Owed owed;
    std::vector<Owed::node_type> spareOwed; ///< Entries of answered requests, which the next ones use again.
};

SocketIoClient::SocketIoClient(const std::string& url, Options options)
    : m_Address(WebSocketAddress::Parse(url)), m_Options(options) {
    if (m_Address.path == "/")
        m_Address.path = "/socket.io";
    if (!m_Address.path.ends_with('/'))
        m_Address.path += '/';
    m_Address.query = "EIO=4&transport=websocket" + (m_Address.query.empty() ? "" : "&" + m_Address.query);
}

SocketIoClient::~SocketIoClient() {
    Close();
}

void SocketIoClient::Open() {
    if (!IsClosed())
        return;
    m_Polling = FrameStages::s_Events.Connect([this] { SharedFrom(this)->Poll(); });
    m_Attempt = 0;
    Connect();
}

void SocketIoClient::Close() {
    if (IsClosed())
        return;
    if (m_State == State::Connected)
        m_Link->socket.Send("41");
    m_State = State::Closed;
    m_Link = nullptr;
    m_Waiting.clear();
    FrameStages::s_Events.Disconnect(m_Polling);
}

void SocketIoClient::Emit(const std::string& eventName, const Value::List& arguments, Acknowledgement acknowledgement) {
    if (IsClosed())
        throw Error("cannot emit '{}': the connection to {} is closed", eventName, m_Address.authority);
    if (m_State != State::Connected && m_Waiting.size() >= MOST_WAITING)
        throw Error("cannot emit '{}': {} requests already wait for the connection to {}", eventName, MOST_WAITING,
                    m_Address.authority);
    const std::uint64_t id = m_NextId++;
    fmt::memory_buffer text; // On the stack for short requests, so that the text is not allocated.
    fmt::format_to(std::back_inserter(text), "42{}[{}", id, Json::Write(eventName));
    for (const Value& argument : arguments) {
        text.push_back(',');
        const std::string json = Json::Write(argument);
        text.append(json.data(), json.data() + json.size());
    }
    text.push_back(']');

    if (m_State == State::Connected)
        Transmit(id, {text.data(), text.size()}, std::move(acknowledgement));
    else
        m_Waiting.push_back({id, {text.data(), text.size()}, std::move(acknowledgement)});
}

void SocketIoClient::Transmit(std::uint64_t id, std::string_view text, Acknowledgement acknowledgement) {
    auto& spares = m_Link->spareOwed;
    if (spares.empty()) {
        m_Link->owed.emplace(id, std::move(acknowledgement));
    } else {
        spares.back().key() = id;
        spares.back().mapped() = std::move(acknowledgement);
        m_Link->owed.insert(std::move(spares.back()));
        spares.pop_back();
    }
    m_Link->socket.Send(text);
}

void SocketIoClient::Connect() {
    m_State = State::Connecting;
    m_Due = Clock::now() + m_Options.timeout;
    m_Link = std::make_shared<Link>(m_Address);
}

void SocketIoClient::Poll() {
    if (m_State == State::Resting) {
        if (Clock::now() >= m_Due)
            Reconnect();
        return;
    }

    WebSocketClient::Poll(); // Whichever comes first in the frame, this client or the connections.
    const std::shared_ptr<Link> link = m_Link;
    const Clock::time_point seenUpTo = Clock::now();
    // Swapped with a spare, so that neither side allocates for the list once warm.
    auto& messages = link->drained;
    messages.clear();
    std::swap(link->inbox->messages, messages);
    const auto closure = link->inbox->closure;

    for (const auto& message : messages) {
        try {
            if (message->isText)
                ReceiveText(message->payload);
            else
                ReceiveAttachment(message->payload);
        } catch (const FormatError& error) {
            Lose(Failure{"Protocol",
                         fmt::format("the connection to {} was dropped: {}", m_Address.authority, error.what())});
        }
        if (m_Link != link)
            return;
    }
    messages.clear(); // No payload lingers till the next frame.

    if (closure && m_State == State::Connected && closure->wasClean && !NamesAFailure(*closure))
        Lose(std::nullopt);
    else if (closure && m_State == State::Connected)
        Lose(Failure{"Transport",
                     fmt::format("the connection to {} was lost: {}", m_Address.authority, Describe(*closure))});
    else if (closure)
        Lose(Failure{"Transport", fmt::format("cannot connect to {}: {}", m_Address.authority, closure->reason)});
    else
        KeepTime(seenUpTo);
}

void SocketIoClient::KeepTime(Clock::time_point seenUpTo) {
    if (m_State == State::Connecting) {
        if (seenUpTo >= m_Due)
            Lose(Failure{"Timeout", fmt::format("{} did not open the connection in time", m_Address.authority)});
        return;
    }
    if (seenUpTo < m_Link->heartbeatDue)
        return;
    if (m_Link->revision >= 4) {
        Lose(Failure{"Timeout", fmt::format("{} did not ping in time", m_Address.authority)});
    } else if (std::exchange(m_Link->awaitsPong, true)) {
        Lose(Failure{"Timeout", fmt::format("{} did not answer a ping in time", m_Address.authority)});
    } else {
        m_Link->socket.Send(std::string{PING});
        m_Link->heartbeatDue = Clock::now() + m_Link->pingTimeout;
    }
}

void SocketIoClient::LearnRevision(int revision) {
    if (m_Link->revision != 0)
        return;
    m_Link->revision = revision;
    if (revision >= 4)
        m_Link->socket.Send("40");
    Heard();
}

void SocketIoClient::Heard() {
    m_Link->awaitsPong = false;
    // Revision 4 servers ping once an interval and wait as long again as their time-out for the answer.
    m_Link->heartbeatDue =
        Clock::now() + m_Link->pingInterval + (m_Link->revision >= 4 ? m_Link->pingTimeout : Duration());
}

void SocketIoClient::Reconnect() {
    Connect();
    if (++m_Attempt == 1)
        Raise("reconnecting");
    if (!IsClosed())
        Raise("reconnect_attempt");
}

void SocketIoClient::ReceiveText(std::string_view text) {
    const char kind = text.empty() ? '\0' : text.front();
    const bool hasShaken = m_Link->pingInterval != Duration();
    if ((kind == HANDSHAKE) == hasShaken)
        throw FormatError("the server sent its handshake {}", hasShaken ? "twice" : "late");

    switch (kind) {
    case HANDSHAKE: {
        const Value handshake = Json::Parse(text.substr(1));
        m_Link->pingInterval = ReadPeriod(handshake, "pingInterval");
        m_Link->pingTimeout = ReadPeriod(handshake, "pingTimeout");
        // From socket.io 4.3 on the handshake tells; before, only how the server answers.
        if (handshake["maxPayload"].IsNull())
            m_Link->socket.Send(fmt::format("40{},", PROBE));
        else
            LearnRevision(4);
        break;
    }
    case PONG:
        if (m_Link->revision < 4)
            Heard();
        break;
    case PING: // Only servers of revision 4 send them.
        m_Link->socket.Send(std::string{PONG}.append(text.substr(1)));
        LearnRevision(4);
        Heard();
        break;
    case CLOSE:
        Lose(std::nullopt);
        break;
    case MESSAGE:
        if (m_Link->isIncomplete)
            throw FormatError("a packet came in place of an attachment");
        m_Link->incoming.Read(text.substr(1));
        m_Link->isIncomplete = true;
        DispatchIfComplete();
        break;
    case UPGRADE:
    case NOOP:
        break;
    default:
        throw FormatError("a message is of no known kind");
    }
}

void SocketIoClient::ReceiveAttachment(std::string_view bytes) {
    if (!m_Link->isIncomplete || (m_Link->revision < 4 && !bytes.starts_with(BINARY_MESSAGE)))
        throw FormatError("a binary message is no packet's attachment");
    if (m_Link->revision < 4)
        bytes.remove_prefix(1);
    m_Link->incoming.Attach(bytes);
    DispatchIfComplete();
}

void SocketIoClient::DispatchIfComplete() {
    using Kind = SocketIoPacket::Kind;
    const std::shared_ptr<Link> link = m_Link; // It holds the packet, and a handler may let the client drop it.
    if (!link->incoming.IsComplete())
        return;
    link->isIncomplete = false;
    const SocketIoPacket& packet = link->incoming;
    if (packet.nameSpace == PROBE && (packet.kind == Kind::Error || packet.kind == Kind::Connect)) {
        if (packet.kind == Kind::Connect) // A server that makes namespaces on demand.
            m_Link->socket.Send(fmt::format("41{},", PROBE));
        LearnRevision(packet.json.starts_with('"') ? 3 : 4);
    }
    if (!packet.IsDefaultNamespace())
        return;

    switch (packet.kind) {
    case Kind::Connect:
        LearnRevision(3); // Unasked, as only servers of revision 3 do.
        if (m_State == State::Connecting)
            OnConnected();
        break;
    case Kind::Disconnect:
        Close();
        Raise("disconnect");
        break;
    case Kind::Error: {
        const Failure failure{"User", packet.json};
        Raise("error", {&packet, &failure});
        break;
    }
    case Kind::Event: // A server may raise only this one of the names that handlers listen for.
        if (packet.eventName == "error")
            Raise("error", {&packet});
        break;
    case Kind::BinaryEvent:
        Raise("binaryevent", {&packet});
        break;
    case Kind::Ack:
    case Kind::BinaryAck:
        if (!packet.id)
            break;
        if (auto owed = link->owed.extract(*packet.id)) {
            if (owed.mapped())
                Console::Guard([&] { owed.mapped()(packet); });
            owed.mapped().clear();
            if (link->spareOwed.size() < MOST_SPARE_ENTRIES)
                link->spareOwed.push_back(std::move(owed));
        }
        break;
    }
}

void SocketIoClient::OnConnected() {
    m_State = State::Connected;
    for (Request& request : std::exchange(m_Waiting, {}))
        Transmit(request.id, request.text, std::move(request.acknowledgement));
    if (std::exchange(m_Attempt, 0) > 0)
        Raise("reconnect");
    if (!IsClosed())
        Raise("connect");
}

void SocketIoClient::Lose(const std::optional<Failure>& failure) {
    const bool wasConnected = std::exchange(m_State, State::Resting) == State::Connected;
    const bool givesUp = m_Attempt >= m_Options.reconnectionAttempts;
    m_Link = nullptr;
    if (!givesUp)
        m_Due = Clock::now() + DelayBefore(m_Attempt + 1, m_Options);

    if (failure)
        Raise("error", {.failure = &*failure});
    if (wasConnected && m_State == State::Resting)
        Raise("disconnect");
    if (givesUp && m_State == State::Resting) {
        Close();
        Raise("reconnect_failed");
    }
}

void SocketIoClient::Raise(const std::string& eventName, const Event& event) {
    if (const auto found = m_Handlers.find(eventName); found != m_Handlers.end())
        Console::Guard([&, handler = found->second] { handler(event); });
}

} // namespace qx
