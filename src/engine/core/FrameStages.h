#pragma once

#include "engine/core/Signal.h"

#include <chrono>
#include <functional>
#include <vector>

#include <poll.h>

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

    /// Sockets that the rest of a frame reads as their data arrives in bulk, so that no stream stalls until the next
    /// frame: `watch` adds each with the events it waits for, and `read` does what is ready without waiting. No script
    /// runs there: what arrives is handled at the next frame's start, in order, where small replies are read too.
    struct Sockets {
        std::function<void(std::vector<pollfd>&)> watch;
        std::function<void()> read;
    };
    static inline Sockets s_Sockets;

    /// Spends the rest of a frame on the transfers, up to the given moment, reading `s_Sockets` as well. Unset, the
    /// engine reads the sockets alone.
    static inline std::function<void(std::chrono::steady_clock::time_point)> s_Idle;

    /// Spends the rest of a frame, up to the given moment, on the network. The sockets of `s_Sockets` wake it only
    /// once 64 KB have arrived, or as much as half of their receive buffer holds; the transfers' at their first byte.
    static void Idle(std::chrono::steady_clock::time_point until);

    /// The sockets of `s_Sockets`, in a list that the next call fills again.
    static std::vector<pollfd>& WatchedSockets();
    static void ReadSockets();
    /// Reads `s_Sockets` as their data arrives, up to the given moment.
    static void ReadSocketsUntil(std::chrono::steady_clock::time_point until);
};

} // namespace qx
