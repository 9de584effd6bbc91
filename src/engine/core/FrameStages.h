#pragma once

#include "engine/core/Signal.h"

#include <chrono>

namespace qx {

/// Where the engine's services join the frame. A service connects on its first use, so an unused one costs nothing.
/// FrameLoop shows the whole order.
class FrameStages {
public:
    static inline Signal<> s_Events;   ///< Before everything: window events, arrived replies, the device's answers.
    static inline Signal<> s_Physics;  ///< In each physics step, after the components' OnPhysicsStep.
    static inline Signal<> s_Animate;  ///< After OnFrame and the routines: tweens and timers.
    static inline Signal<> s_Draw;     ///< After OnLateFrame.
    static inline Signal<> s_Shutdown; ///< At quit, once every engine object is gone: stop threads, close devices.

    /// Spends the rest of a frame, up to the given moment. Unset, the engine sleeps.
    static inline std::function<void(std::chrono::steady_clock::time_point)> s_Idle;
};

} // namespace qx
