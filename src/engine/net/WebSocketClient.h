#pragma once

#include "engine/net/WebSocketAddress.h"
#include "engine/net/WebSocketEvents.h"

namespace qx {

/// One WebSocket connection; no call here waits for the network. A secure one validates the certificate's chain, dates
/// and host name, against the system's roots or those that SSL_CERT_FILE names.
class WebSocketClient {
public:
    /// Where the connection runs and raises its events. The network thread reads while the main one is busy; the main
    /// thread writes as it sends, and reads at the start of each frame, while a frame waits for its time and whenever a
    /// client polls, which spares a request two thread crossings.
    enum class Thread { Network, Main };

    /// Starts connecting. Main thread only, as is the rest on a connection of the main thread; one of the network
    /// thread may be sent to and closed from any.
    WebSocketClient(WebSocketAddress address, WebSocketEvents events, Thread thread = Thread::Network);
    WebSocketClient(const WebSocketClient&) = delete;
    ~WebSocketClient() { Close(); }

    /// Sends one text message, in order; before the connection is open it waits. False once the connection has ended
    /// or is closing.
    bool Send(std::string_view text);

    /// Sends what waits, then makes the closing handshake; gives up an attempt to connect.
    void Close();

    /// Does what the connections of the main thread have ready, raising their events. The frame does it at its start;
    /// a caller that wants their news at once may do it too.
    static void Poll();

    class Connection;

private:
    std::shared_ptr<Connection> m_Connection;
    Thread m_Thread;
};

} // namespace qx
