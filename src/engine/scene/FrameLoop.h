#pragma once

#include <functional>

namespace qx {

/// Runs the frames, and tells the components of pause, focus and quit.
class FrameLoop {
public:
    /// Runs frames, paced as the launch options say, until the application quits.
    static void Run();

    /// One frame that is `seconds` long.
    static void Step(double seconds);

    /// Each tells the components only of a change. Frames go on during a pause.
    static void SetPaused(bool paused);
    static void SetFocus(bool hasFocus);

    /// Replaces the scene when this frame ends: destroys what does not survive scene loads, then calls `build`. Of
    /// several in one frame the last counts.
    static void ReplaceScene(std::function<void()> build);

    /// Reports the quit to the components, destroys every object, stops the services and saves the preferences.
    static void Shutdown();
};

} // namespace qx
