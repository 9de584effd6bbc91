#pragma once

#include "billing/store/ChannelSdkClient.h"

namespace qx {

/// The channel SDK's client with a script binding.
class ChannelAndroidBase : public ChannelSdkClient {};

class ChannelAndroidSamsung final : public ChannelAndroidBase {};
class ChannelAndroidHuawei final : public ChannelAndroidBase {};
class ChannelAndroidCafeBazaar final : public ChannelAndroidBase {};

// Scripts reach these two only through UltimateUtil.
class ChannelAndroidCatappult final : public ChannelSdkClient {};
class ChannelAndroidVivo final : public ChannelSdkClient {};

} // namespace qx
