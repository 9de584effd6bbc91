#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace qx {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    Phase phase;
    Vector2 drag; ///< Since the last frame, in pixels.
};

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

    /// The mouse while its button is down, and in the frame that lets it go. On a touch screen the first finger is the
    /// mouse.
    static std::optional<Touch> FirstTouch();

    /// -1, 0 or 1. The one axis is "Horizontal": Left or A, and Right or D.
    static float Axis(const std::string& name);

    // For whatever feeds the input: the window, the simulated device, a test. It shows from the next frame on.
    static void SetKey(const std::string& key, bool held);
    static void SetMousePosition(Vector2 position);

    static void BeginFrame();
};

} // namespace qx
