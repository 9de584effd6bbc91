#pragma once

#include "engine/device/store/InAppClient.h"

namespace qx {

/// The base of the in-app clients that the game brings itself.
class ChannelAbstract : public InAppClient {};

} // namespace qx
