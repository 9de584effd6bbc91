#pragma once

#include <functional>

namespace qx {

/// One-shot timers on the main thread. Unlike DelayedCalls they go on while the game's time stands still.
class UITimers {
public:
    static void Add(float seconds, std::function<void()> callback);
};

} // namespace qx
