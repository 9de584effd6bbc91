#pragma once

#include "engine/assets/Scenes.h"
#include "engine/core/Application.h"
#include "engine/device/Device.h"

namespace qx {

/// Everything before the first frame.
inline void StartPlayer(LaunchOptions options) {
    Application::Configure(std::move(options));
    Device::Connect();
    Scenes::LoadStartScene();
}

} // namespace qx
