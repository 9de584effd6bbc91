/*
 * Connects a script to one Socket.IO server and keeps track of the connection's state. Open makes
 * a new client and subscribes the handlers to it; from then on the client's events change m_State
 * and run the script's callbacks, while EmitMessage sends requests through the same client. A lost
 * connection changes only the state and keeps the client, whereas Close drops both the client and
 * the callbacks tied to connecting. The address outlives both, which is what Reopen relies on.
 */
#include "network/NetworkChannel.h"

#include "engine/core/FixedText.h"
#include "engine/core/Unicode.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"
#include "network/ScriptCallback.h"

namespace qx {

const std::string& NetworkChannel::Name() const {
    QX_HOOK(NetworkChannel, Name);
    return m_Name;
}

void NetworkChannel::Open(const std::string& url, const LuaFunction& onConnect) {
    QX_HOOK(NetworkChannel, Open, url, onConnect);
    // First, so that a malformed address leaves the channel as it was.
    const auto socket = std::make_shared<SocketIoClient>(url, SocketIoClient::Options());
    // Close empties _onConnect, so the new callback may be stored only after this step.
    if (m_State != State::Disconnect)
        Close();
    CloseClient(); // One that has lost its connection is still reconnecting.

    // The state, the callback and the handlers are all in place before the client opens, so even
    // an event raised during that call finds them.
    m_State = State::Connecting;
    m_Url = url;
    _onConnect = onConnect;
    m_Socket = socket;
    Subscribe(*socket);
    socket->Open();
}

void NetworkChannel::Reopen(const LuaFunction& onConnect) {
    QX_HOOK(NetworkChannel, Reopen, onConnect);
    // Close keeps m_Url, so a closed channel can still be reopened at its last address.
    if (m_Url.empty())
        throw FrameworkException("cannot reopen the socket channel '{0}': it has never been opened; open it first",
                                 m_Name);
    // Open takes the address by reference and writes m_Url itself, so it gets a copy and not the
    // member.
    Open(std::string(m_Url), onConnect);
}

void NetworkChannel::Subscribe(SocketIoClient& socket) {
    QX_HOOK(NetworkChannel, Subscribe, socket);
    // The channel owns the client and the client owns these handlers, so a strong pointer in them
    // would keep both alive for good. The locked pointer holds the channel while its handler runs,
    // even if a callback lets go of it.
    const auto on = [&](const std::string& eventName, void (NetworkChannel::*handler)(const Event&)) {
        socket.On(eventName, [channel = std::weak_ptr(SharedFrom(this)), handler](const Event& event) {
            if (const auto self = channel.lock())
                std::invoke(handler, self, event);
        });
    };
    on("connect", &NetworkChannel::OnConnect);
    on("disconnect", &NetworkChannel::OnDisconnect);
    on("error", &NetworkChannel::OnError);
    on("reconnect", &NetworkChannel::OnReconnect);
    on("reconnecting", &NetworkChannel::OnReconnecting);
    on("binaryevent", &NetworkChannel::OnBinaryEvent);
    on("reconnect_attempt", &NetworkChannel::OnReconnectAttempt);
    on("reconnect_failed", &NetworkChannel::OnReconnectFailed);
}

void NetworkChannel::EmitMessage(const std::string& mq, const std::string& json, const LuaFunction& callBack) {
    QX_HOOK(NetworkChannel, EmitMessage, mq, json, callBack);
    if (!m_Socket || m_Socket->IsClosed())
        throw FrameworkException("cannot emit on the socket channel '{0}': it has no connection; open it first",
                                 m_Name);
    // Both travel as JSON strings, in which bytes that are no UTF-8 would arrive replaced.
    for (const auto& [name, text] : {std::pair{"mq", &mq}, std::pair{"json", &json}})
        if (const auto offset = Unicode::FindInvalidUtf8(*text))
            throw ArgumentError(
                "cannot send {} on channel {}: {} is no UTF-8 text, from the byte 0x{:02X} at offset {}",
                text == &mq ? "a request" : "'" + mq + "'", m_Name, name, static_cast<unsigned char>((*text)[*offset]),
                *offset);
    // Only the first two slots change between requests: the queue "login" with the body "{}" goes
    // out as "login", "{}", 0.
    args[0] = mq;
    args[1] = json;
    // The callback is captured by value, because the reply comes after this method has returned. A
    // reply without an attachment still calls it, with an empty string; of several attachments it
    // gets the first.
    m_Socket->Emit("message", args, [callBack](const SocketIoPacket& reply) {
        if (callBack)
            callBack.Call(reply.attachments.empty() ? std::string_view() : std::string_view(reply.attachments.front()));
    });
}

// onBinaryEvent, onReconnect_attempt, onReconnect_failed and onError stay set, so they outlive
// Close and serve the next connection too.
void NetworkChannel::Clear() {
    QX_HOOK(NetworkChannel, Clear);
    _onConnect = onDisconnect = onReconnect = onReconnecting = {};
}

void NetworkChannel::Close() {
    QX_HOOK(NetworkChannel, Close);
    // The callbacks go first, so a disconnect event raised while the client closes finds no
    // onDisconnect to call.
    Clear();
    CloseClient();
    m_State = State::Disconnect;
}

void NetworkChannel::CloseClient() {
    QX_HOOK(NetworkChannel, CloseClient);
    // The member is null before the client closes, so a nested call finds nothing and does not
    // close it twice.
    if (const auto socket = std::exchange(m_Socket, nullptr))
        socket->Close();
}

void NetworkChannel::Update(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(NetworkChannel, Update, elapseSeconds, realElapseSeconds);
}

void NetworkChannel::Shutdown() {
    QX_HOOK(NetworkChannel, Shutdown);
    Close();
}

void NetworkChannel::OnConnect(const Event& event) {
    QX_HOOK(NetworkChannel, OnConnect, event);
    m_State = State::Connect;
    // Taking the callback out also makes it run once for each Open; a later connect event changes
    // only the state.
    CallAndLog(std::exchange(_onConnect, {})); // An Open inside it keeps its own callback.
}

void NetworkChannel::OnDisconnect(const Event& event) {
    QX_HOOK(NetworkChannel, OnDisconnect, event);
    m_State = State::Disconnect;
    CallAndLog(onDisconnect);
}

// Leaves m_State alone. The script gets an object with code and message, or no argument at all
// when the event carries no failure.
void NetworkChannel::OnError(const Event& event) {
    QX_HOOK(NetworkChannel, OnError, event);
    if (!event.failure) {
        Console::Error(FixedText("error is null"));
        return CallAndLog(onError);
    }
    Console::Warning(FixedText("error code: {}, msg: {}"), event.failure->code, event.failure->message);
    CallAndLog(onError, *event.failure);
}

void NetworkChannel::OnReconnect(const Event& event) {
    QX_HOOK(NetworkChannel, OnReconnect, event);
    // Any state but Disconnect makes the next Open go through the full Close, callbacks included.
    m_State = State::Reconnect;
    CallAndLog(onReconnect);
}

void NetworkChannel::OnReconnecting(const Event& event) {
    QX_HOOK(NetworkChannel, OnReconnecting, event);
    m_State = State::Reconnecting;
    CallAndLog(onReconnecting);
}

void NetworkChannel::OnBinaryEvent(const Event& event) {
    QX_HOOK(NetworkChannel, OnBinaryEvent, event);
    // An event without an attachment is dropped, and of several attachments only the first is
    // passed on.
    if (onBinaryEvent && !event.packet->attachments.empty())
        onBinaryEvent.Call(event.packet->eventName, event.packet->attachments.front());
}

void NetworkChannel::OnReconnectAttempt(const Event& event) {
    QX_HOOK(NetworkChannel, OnReconnectAttempt, event);
    CallAndLog(onReconnect_attempt);
}

void NetworkChannel::OnReconnectFailed(const Event& event) {
    QX_HOOK(NetworkChannel, OnReconnectFailed, event);
    CallAndLog(onReconnect_failed);
}

QX_CLASS(SocketIoClient::Failure, "qx.NetworkChannelError") {
    c.Stored<&SocketIoClient::Failure::code>("code");
    c.Stored<&SocketIoClient::Failure::message>("message");
}

QX_CLASS(INetworkChannel, "qx.INetworkChannel") {
    c.Interface();
    c.Property<&INetworkChannel::Name>("Name");
    c.Method<&INetworkChannel::Close>("Close");
    c.Method<&INetworkChannel::Update>("Update");
    c.Method<&INetworkChannel::Shutdown>("Shutdown");
}

// Name, Close, Update and Shutdown come with the interface, so only the channel's own methods are
// listed here. The callbacks other than _onConnect are assigned by scripts through these fields.
QX_CLASS(NetworkChannel, "qx.NetworkChannel") {
    c.Implements<INetworkChannel>();
    c.New<std::string>();
    c.Method<&NetworkChannel::Open>("Open");
    c.Method<&NetworkChannel::Reopen>("Reopen");
    c.Method<&NetworkChannel::EmitMessage>("EmitMessage");
    c.Method<&NetworkChannel::Clear>("Clear");
    c.Field<&NetworkChannel::_onConnect>("_onConnect");
    c.Field<&NetworkChannel::onDisconnect>("onDisconnect");
    c.Field<&NetworkChannel::onReconnect>("onReconnect");
    c.Field<&NetworkChannel::onReconnecting>("onReconnecting");
    c.Field<&NetworkChannel::onBinaryEvent>("onBinaryEvent");
    c.Field<&NetworkChannel::onReconnect_attempt>("onReconnect_attempt");
    c.Field<&NetworkChannel::onReconnect_failed>("onReconnect_failed");
    c.Field<&NetworkChannel::onError>("onError");
}

} // namespace qx
