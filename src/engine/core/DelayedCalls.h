#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace qx {

/// One-shot calls on the game clock, run on the main thread in the order they fall due.
class DelayedCalls {
public:
    using Id = std::pair<double, std::uint64_t>; ///< When it is due, and a serial number.

    /// Runs the call in the first later pass at which `seconds` of scaled time have gone by.
    static Id After(float seconds, std::function<void()> call);
    static void Cancel(Id id);

    static void RunDue();
};

} // namespace qx
