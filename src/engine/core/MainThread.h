#pragma once

#include <functional>

namespace qx {

/// The thread that runs the frames, and the engine's way of reaching it from others.
class MainThread {
public:
    static bool IsCurrent();

    /// Any thread: runs the action at the start of the next frame.
    static void Post(std::function<void()> action);

    /// Runs what was posted before this call, in order.
    static void RunPosted();
};

} // namespace qx
