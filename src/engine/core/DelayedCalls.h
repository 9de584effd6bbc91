#pragma once

#include <functional>

namespace qx {

/// One-shot calls on the game clock, run on the main thread in the order they fall due.
class DelayedCalls {
public:
    /// Runs the call in the first later pass at which `seconds` of scaled time have gone by.
    static void After(float seconds, std::function<void()> call);

    static void RunDue();
};

} // namespace qx
