#pragma once

#include "billing/ChannelType.h"
#include "engine/core/Application.h"

namespace qx {

class SDKUtility {
public:
    /// The "channelId" of the shipped configuration, a name or a number. Without one it is Invalid, and is looked for
    /// again at the next call. A name that is no channel's throws a FrameworkException.
    static ChannelType GetRunningChannelType();

    static RuntimePlatform GetRunningPlatformType();

private:
    static inline ChannelType s_ChannelType = ChannelType::Invalid;
};

} // namespace qx
