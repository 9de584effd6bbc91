#pragma once

#include "engine/net/WebSocketAddress.h"
#include "engine/net/WebSocketEvents.h"

namespace qx {

/// One WebSocket connection, run on the network thread; no call here waits for the network. A secure one validates the
/// certificate's chain, dates and host name, against the system's roots or those that SSL_CERT_FILE names.
class WebSocketClient {
public:
    /// Starts connecting. Main thread only; the rest is for any thread.
    WebSocketClient(WebSocketAddress address, WebSocketEvents events);
    WebSocketClient(const WebSocketClient&) = delete;
    ~WebSocketClient() { Close(); }

    /// Sends one text message, in order; before the connection is open it waits. False once the connection has ended
    /// or is closing.
    bool Send(std::string text);

    /// Sends what waits, then makes the closing handshake; gives up an attempt to connect.
    void Close();

    class Connection;

private:
    std::shared_ptr<Connection> m_Connection;
};

} // namespace qx
