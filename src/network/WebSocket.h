#pragma once

#include "engine/net/WebSocketClient.h"
#include "engine/script/LuaRef.h"

namespace qx {

/// A WebSocket for scripts. Its connection runs on the main thread and queues its events; Update delivers them.
class WebSocket final : public Object {
public:
    /// An error or a close from the server leaves the state alone.
    enum class State { Disconnect, Connecting, Connect };

    /// With a port from 1 up, `url` is a host and the connection is secure; otherwise it is the whole address.
    void Open(const std::string& url, int port, const LuaFunction& connectCallback);
    void Send(const std::string& msg);

    /// Drops the events not yet delivered, so the script hears nothing of it.
    void Close();

    /// Reads what has arrived, then delivers all opens, then all messages, all errors and all closes.
    void Update();

private:
    friend struct Description<WebSocket>;
    struct Queues;

    State _state = State::Disconnect;
    std::string _url;
    int _port = 0;
    std::unique_ptr<WebSocketClient> _webSocket;
    LuaFunction onConnect, onMessage, onError, onClose;
    std::shared_ptr<Queues> m_Queues; ///< New for each connection, so that a closed one's late events reach nobody.
};

} // namespace qx
