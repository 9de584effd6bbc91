#pragma once

#include "engine/core/Math.h"

#include <string>

namespace qx {

/// The keys and the mouse as of this frame. Keys go by name: "Escape", "Left", "Right", "Space", "A", "F1".
class Input {
public:
    /// The left mouse button, which counts as a key.
    static constexpr const char* MOUSE = "Mouse";

    static bool IsHeld(const std::string& key);
    static bool WentDown(const std::string& key);
    static bool WentUp(const std::string& key);

    /// In pixels from the screen's bottom left corner.
    static Vector2 MousePosition();

    // For whatever feeds the input: the window, the simulated device, a test. It shows from the next frame on.
    static void SetKey(const std::string& key, bool held);
    static void SetMousePosition(Vector2 position);

    static void BeginFrame();
};

} // namespace qx
