#pragma once

#include "network/INetworkChannel.h"

#include <vector>

namespace qx {

/// The game-server channels by name, in the order of their creation.
class INetworkManager {
public:
    using Channel = std::shared_ptr<INetworkChannel>;

    virtual ~INetworkManager() = default;

    virtual int Count() const = 0;
    virtual bool HasChannel(const std::string& name) = 0;
    virtual Channel GetChannel(const std::string& name) = 0; ///< Null when there is none.
    virtual std::vector<Channel> GetAllChannel() = 0;

    /// A name that is taken is an error.
    virtual Channel CreateChannel(const std::string& name) = 0;

    /// Both close what they delete.
    virtual bool DeleteChannel(const std::string& name) = 0;
    virtual void DeleteAllChannel() = 0;
};

} // namespace qx
