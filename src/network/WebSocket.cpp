/*
 * Gives scripts a WebSocket whose events are first queued and later delivered to callbacks by
 * Update. Open enters the socket in WebSocketPump, which calls Update once a frame, and starts a
 * client with a fresh set of queues; Close takes both back. That set also identifies the
 * connection: once m_Queues is no longer the one Update began with, delivery stops.
 */
#include "network/WebSocket.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"
#include "framework/SynchronizedQueue.h"
#include "network/ScriptCallback.h"
#include "network/WebSocketPump.h"

namespace qx {

// Shared by the socket and the client's event handlers, so a late event still has a live queue to
// go into. An open carries no data, so only its count matters.
struct WebSocket::Queues {
    SynchronizedQueue<std::monostate> _sync_onOpen;
    SynchronizedQueue<std::shared_ptr<WebSocketMessage>> _sync_onMessage;
    SynchronizedQueue<std::shared_ptr<WebSocketError>> _sync_onError;
    SynchronizedQueue<std::shared_ptr<WebSocketClosure>> _sync_onClose;
};

void WebSocket::Open(const std::string& url, int port, const LuaFunction& connectCallback) {
    QX_HOOK(WebSocket, Open, url, port, connectCallback);
    // Parsed before anything changes, so an address that is refused leaves the current connection
    // as it was.
    WebSocketAddress address = WebSocketAddress::Parse(port >= 1 ? fmt::format("wss://{}:{}", url, port) : url);
    if (_state != State::Disconnect)
        Close();
    // Must follow Close, which takes the socket out of the pump.
    WebSocketPump::AddWebSocket(SharedFrom(this));
    _state = State::Connecting;
    _url = url;
    _port = port;
    onConnect = connectCallback;

    const auto queues = m_Queues = std::make_shared<Queues>();
    // The handlers capture the queues and not the socket, so the client neither keeps the socket
    // alive nor reaches into it.
    WebSocketEvents events{
        .onOpen = [queues] { queues->_sync_onOpen.Enqueue({}); },
        .onMessage = [queues](auto message) { queues->_sync_onMessage.Enqueue(std::move(message)); },
        .onError = [queues](auto error) { queues->_sync_onError.Enqueue(std::move(error)); },
        .onClose = [queues](auto closure) { queues->_sync_onClose.Enqueue(std::move(closure)); },
    };
    _webSocket =
        std::make_unique<WebSocketClient>(std::move(address), std::move(events), WebSocketClient::Thread::Main);
}

void WebSocket::Send(const std::string& msg) {
    QX_HOOK(WebSocket, Send, msg);
    if (!_webSocket)
        throw FrameworkException("cannot send a message on the WebSocket: it is not open, so Connect it first");
    if (!_webSocket->Send(msg)) {
        auto error = std::make_shared<WebSocketError>();
        error->message = "a message could not be sent: the connection has ended";
        // m_Queues is set whenever _webSocket is, since Open and Close change them together. The
        // error waits for Update, so onError never runs inside Send.
        m_Queues->_sync_onError.Enqueue(std::move(error));
    }
}

void WebSocket::Close() {
    QX_HOOK(WebSocket, Close);
    _webSocket = nullptr;
    _state = State::Disconnect;
    m_Queues = nullptr;
    // Comes last because the pump may hold the last lasting reference; the temporary pointer keeps
    // the socket alive until the call returns.
    WebSocketPump::RemoveWebSocket(SharedFrom(this));
}

void WebSocket::Update() {
    QX_HOOK(WebSocket, Update);
    // Held locally, because a callback may call Close while the loop still uses the queues.
    const auto queues = m_Queues;
    if (!queues)
        return;
    WebSocketClient::Poll(); // So that a script that waits for a reply within a frame gets it.
    const auto waits = [&](const auto& queue) { return m_Queues == queues && queue.Count() > 0; };

    // A connection raises its events in the order they are delivered in, but may do so between two of these loops: so
    // whatever waits in an earlier queue always goes first. Errors are counted when their turn comes, because a handler
    // that sends on a dead connection makes a new one each time.
    std::optional<int> errorsLeft;
    // With two errors waiting at the first call, the count runs 2, 1, 0; a third one added by a
    // handler stays for the next Update.
    const auto takesError = [&] {
        if (!errorsLeft)
            errorsLeft = queues->_sync_onError.Count();
        return (*errorsLeft)-- > 0 && waits(queues->_sync_onError);
    };
    while (m_Queues == queues) {
        // The later queues are looked at first. If a close is seen, the messages raised before it
        // are already queued, so they are found and go ahead of it.
        const bool hasClosed = waits(queues->_sync_onClose), hasMessage = waits(queues->_sync_onMessage);
        if (waits(queues->_sync_onOpen)) {
            queues->_sync_onOpen.Dequeue();
            _state = State::Connect;
            CallAndLog(onConnect);
        } else if (hasMessage) {
            CallAndLog(onMessage, queues->_sync_onMessage.Dequeue());
        } else if (takesError()) {
            CallAndLog(onError, queues->_sync_onError.Dequeue());
        } else if (hasClosed) {
            CallAndLog(onClose, queues->_sync_onClose.Dequeue());
        } else {
            break;
        }
    }
}

QX_ENUM(WebSocket::State, "qx.WebSocket.State") {
    e.Add("Disconnect", WebSocket::State::Disconnect);
    e.Add("Connecting", WebSocket::State::Connecting);
    e.Add("Connect", WebSocket::State::Connect);
    e.Publish();
}

QX_CLASS(WebSocket, "qx.WebSocket") {
    c.New<>();
    c.Method<&WebSocket::Open>("Open");
    c.Method<&WebSocket::Send>("Send");
    c.Method<&WebSocket::Close>("Close");
    c.Method<&WebSocket::Update>("Update");
    c.Field<&WebSocket::_state>("_state");
    c.Field<&WebSocket::_url>("_url");
    c.Field<&WebSocket::_port>("_port");
    c.Field<&WebSocket::onConnect>("onConnect");
    // The class itself never assigns onMessage, onError or onClose; scripts set them through these
    // fields.
    c.Field<&WebSocket::onMessage>("onMessage");
    c.Field<&WebSocket::onError>("onError");
    c.Field<&WebSocket::onClose>("onClose");
}

} // namespace qx
