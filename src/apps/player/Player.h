/*
 * Brings the player up in a fixed order: options, device, graphics unless headless, and the start
 * scene last.
 */
#pragma once

#include "engine/assets/Scenes.h"
#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/graphics/Graphics.h"

namespace qx {

/// Everything before the first frame.
inline void StartPlayer(LaunchOptions options) {
    Application::Configure(std::move(options));
    Device::Connect();
    // Read back from Application, because the parameter has been moved from.
    if (!Application::Options().headless)
        Graphics::Start();
    Scenes::LoadStartScene();
}

} // namespace qx
