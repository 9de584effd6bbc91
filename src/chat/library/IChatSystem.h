#pragma once

#include "chat/library/client/IClient.h"

namespace qx {

/// The chat library as its owner sees it. Main thread only, but for IsDebug.
class IChatSystem {
public:
    virtual ~IChatSystem() = default;

    /// The current client, or null.
    virtual std::shared_ptr<IClient> Client() const = 0;

    /// The switch of the library's whole log; on at first.
    virtual void SetDebug(bool enable) = 0;
    virtual bool IsDebug() const = 0;

    /// Once a frame while there is a client; an error without one.
    virtual void Tick() = 0;

    /// Starts connecting. While there is a client already, even one whose connection has closed, this gives null.
    virtual std::shared_ptr<IClient> CreateClient(const std::string& ip, int port, ConnectDelegate conntetDelegate,
                                                  ConnectLostDelegate connectLostDelegate,
                                                  std::shared_ptr<Web_MessageHandler> handler) = 0;

    /// Closes and forgets the client; an error without one.
    virtual void DeleteClient() = 0;
};

} // namespace qx
