/*
 * Carries chat messages between a WebSocket, whose events arrive on the network thread, and the
 * callbacks and handler, which run on the ticking thread. The socket's listeners touch only the
 * Inbox, with its status, two flags and locked queue. Tick empties it in a fixed order: connect
 * result, loss, then messages, which the packet manager turns into records that call the handler.
 * Init must come before Connect. Outgoing messages become JSON and go straight to the socket.
 */
#include "chat/library/client/Client.h"

#include "chat/library/ChatSystem.h"
#include "chat/library/LogModule.h"
#include "engine/core/FixedText.h"

namespace qx {

using enum ConnectStatus;

void Client::Init(const std::string& ip, int port, ConnectDelegate conntetDelegate,
                  ConnectLostDelegate connectLostDelegate, std::shared_ptr<Web_MessageHandler> handler) {
    Required(handler, "handler");
    // Parsed before the callbacks are replaced: they are shared by all clients, and a bad address
    // must leave them untouched.
    m_Address = WebSocketAddress::Parse(fmt::format("wss://{}:{}", ip, port));
    m_delConnect = std::move(conntetDelegate);
    m_delConnectLost = std::move(connectLostDelegate);
    m_MesssageHandler = std::move(handler);
    m_Web_PacketManager_Client.RegisterAllParseHandler();
}

void Client::Connect() {
    if (!m_MesssageHandler)
        throw Error("cannot connect the chat client before its Init");
    if (const ConnectStatus status = GetConnectStautus(); status == CONNECTING || status == CONNECTED)
        return;
    const auto inbox = m_Inbox = std::make_shared<Inbox>(); // Out of the reach of an earlier socket's last events.
    // Set before the socket exists, because OnOpen accepts an opening only from this state.
    inbox->m_connectStatus = CONNECTING;
    ws.emplace(m_Address, WebSocketEvents{.onOpen = [inbox] { inbox->OnOpen(); },
                                          .onMessage = [inbox](auto message) { inbox->OnMessage(*message); },
                                          .onError = [inbox](auto error) { inbox->OnError(*error); },
                                          .onClose = [inbox](auto closure) { inbox->OnClose(*closure); }});
}

void Client::Close() {
    if (!ws)
        return;
    // With this status a late OnOpen changes nothing. Flags already raised stay unread too, as
    // Tick looks at them only while there is a socket.
    m_Inbox->m_connectStatus = DISCONNECTED;
    ws.reset();
}

void Client::Tick() {
    // A callback or handler may drop the last outside reference to this client in the middle of
    // the tick.
    const auto self = shared_from_this();
    // The exchange makes each opening count once. If the socket opens and then fails between two
    // ticks, both flags are up: this callback gets false, and the loss is reported right after it.
    if (ws && m_Inbox->m_bConnectFinish.exchange(false))
        if (const ConnectDelegate callback = m_delConnect)
            callback(GetConnectStautus() == CONNECTED, m_strConnectResult);
    if (ws && m_Inbox->m_bConnectLostFinish.exchange(false))
        ReportLoss();
    DispatchReceived();
}

// Raises m_IsLost before the callback, since CreateClient refuses a new client until then.
void Client::ReportLoss() {
    m_IsLost = true;
    Close();
    std::exception_ptr failure;
    try {
        if (const ConnectLostDelegate callback = m_delConnectLost)
            callback();
    } catch (...) {
        failure = std::current_exception();
    }
    // The callback may have deleted this client or put another in its place, and a successor must
    // not be deleted here.
    if (IChatSystem& system = ChatSystem::Instance(); system.Client().get() == this)
        system.DeleteClient();
    if (failure) {
        DispatchReceived(); // No later tick will reach this client.
        std::rethrow_exception(failure);
    }
}

// Takes the arrivals over under the lock and handles them without it, in order. Each text is
// removed before its handler runs, so one that throws is not repeated, and those behind it stay
// queued for the next call.
void Client::DispatchReceived() {
    {
        const std::lock_guard lock(m_Inbox->m_Lock);
        std::ranges::move(m_Inbox->mPacketQueue, std::back_inserter(m_Undispatched));
        m_Inbox->mPacketQueue.clear();
    }
    const auto handler = m_MesssageHandler;
    while (!m_Undispatched.empty()) {
        const std::string text = std::move(m_Undispatched.front());
        m_Undispatched.pop_front();
        if (const auto record = m_Web_PacketManager_Client.HandleMsg(text))
            record->HandleMsg(*handler);
    }
}

void Client::SendPacket(const Web_CT_Msg& msg) {
    std::string text = Json::Write(Mapper::WriteMembers(msg), Json::Escape::AsciiUpper);
    // Asked here too, because WithoutToken parses the whole text again just for the log.
    if (ChatSystem::Instance().IsDebug())
        LogModule::DebugLog(FixedText("[Client Chat] <Send> : {0}, <Content> : {1}"),
                            {msg.GetType().Name(), LogModule::WithoutToken(text)});
    SendMsg(std::move(text));
}

void Client::SendMsg(std::string text) {
    if (GetConnectStautus() != CONNECTED)
        LogModule::WarningLog(FixedText("Failed to send message, client closed"));
    else if (!ws->Send(text))
        throw Error("cannot send the chat message: the connection has just ended");
}

void Client::Inbox::OnOpen() {
    LogModule::DebugLog(FixedText("Chat WebSocket 握手成功"));
    // Moves on only from CONNECTING, so an opening that comes after Close or an error cannot
    // overwrite DISCONNECTED.
    if (ConnectStatus expected = CONNECTING; m_connectStatus.compare_exchange_strong(expected, CONNECTED))
        m_bConnectFinish = true;
}

void Client::Inbox::OnMessage(WebSocketMessage& message) {
    // Vets the message on the network thread: binary frames, text that does not parse and values
    // without a text "type" are dropped. The queue gets the raw text, not the parsed value.
    const std::optional<Value> parsed = message.isText ? Json::TryParse(message.payload) : std::nullopt;
    if (!parsed || !(*parsed)["type"].IsText())
        return;
    const std::lock_guard lock(m_Lock);
    mPacketQueue.push_back(std::move(message.payload));
}

void Client::Inbox::OnError(const WebSocketError& error) {
    LogModule::ErrorLog(FixedText("ChatWebSocket 发生错误 : ") + error.message);
    m_connectStatus = DISCONNECTED;
    m_bConnectLostFinish = true;
}

void Client::Inbox::OnClose(const WebSocketClosure& closure) {
    LogModule::DebugLog(FixedText("ChatWebSocket 关闭 : ") + closure.reason);
    m_connectStatus = DISCONNECTED;
}

} // namespace qx
