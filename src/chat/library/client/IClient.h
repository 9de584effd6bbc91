#pragma once

#include "chat/library/net/Web_CT_Msg.h"
#include "chat/library/net/Web_MessageHandler.h"

#include <functional>
#include <string>

namespace qx {

/// The connection has opened; `bSuccess` is false when it has ended again since.
using ConnectDelegate = std::function<void(bool bSuccess, const std::string& result)>;

/// The connection has reported an error. One that is closed by the server, or never opens, reports nothing.
using ConnectLostDelegate = std::function<void()>;

/// One connection to the chat server. Main thread only; no call waits for the network.
class IClient {
public:
    virtual ~IClient() = default;

    /// Either callback may be empty. Throws an ArgumentError when host and port make no address.
    virtual void Init(const std::string& ip, int port, ConnectDelegate conntetDelegate,
                      ConnectLostDelegate connectLostDelegate, std::shared_ptr<Web_MessageHandler> handler) = 0;
    virtual void Connect() = 0;

    /// Runs the callbacks that are due, then hands the handler what has arrived. They may all delete or replace this
    /// client. An error of theirs ends the tick, and the remaining messages wait for the next.
    virtual void Tick() = 0;

    /// Also gives up an attempt to connect. Neither callback runs afterwards.
    virtual void Close() = 0;

    /// While the connection is not open, these drop the message with a warning.
    virtual void SendPacket(const Web_CT_Msg& msg) = 0;
    virtual void SendEmptyPacket() = 0;
};

} // namespace qx
