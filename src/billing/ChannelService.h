#pragma once

#include "billing/ChannelType.h"
#include "billing/IChannelGeneral.h"
#include "engine/core/Sole.h"

#include <memory>

namespace qx {

/// Knows the build's store channel and owns its in-app client, which the first use of either makes.
class ChannelService {
public:
    static ChannelType GetChannelType();

    /// Always an InAppClient too.
    static IChannelGeneral& Client();

private:
    /// Makes the channel's client on first use.
    static IChannelGeneral& InstallClient();

    static inline Sole<IChannelGeneral> s_Client;
};

} // namespace qx
