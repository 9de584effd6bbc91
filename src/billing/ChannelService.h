#pragma once

#include "billing/ChannelType.h"
#include "billing/IChannelGeneral.h"

#include <memory>

namespace qx {

/// Knows the build's store channel and owns its in-app client, which the first use of either makes.
class ChannelService {
public:
    static ChannelType GetChannelType();

    /// Always an InAppClient too, and installed as the current one.
    static IChannelGeneral& Client();

private:
    /// Makes the channel's client on first use and makes it the current InAppClient.
    static IChannelGeneral& InstallClient();

    static inline std::shared_ptr<IChannelGeneral> s_Client;
};

} // namespace qx
