#include "engine/core/FrameStages.h"

#include "engine/core/Immortal.h"

#include <thread>

namespace qx {

void FrameStages::Idle(std::chrono::steady_clock::time_point until) {
    if (s_Idle)
        s_Idle(until);
    else
        ReadSocketsUntil(until);
}

std::vector<pollfd>& FrameStages::WatchedSockets() {
    static Immortal<std::vector<pollfd>> s_Room;
    s_Room->clear();
    if (s_Sockets.watch)
        s_Sockets.watch(*s_Room);
    return *s_Room;
}

void FrameStages::ReadSockets() {
    if (s_Sockets.read)
        s_Sockets.read();
}

void FrameStages::ReadSocketsUntil(std::chrono::steady_clock::time_point until) {
    using namespace std::chrono;
    for (;;) {
        ReadSockets();
        std::vector<pollfd>& sockets = WatchedSockets();
        // Rounded up, so that the last part of a millisecond is not spent spinning.
        const auto left = ceil<milliseconds>(until - steady_clock::now()).count();
        if (left <= 0)
            return;
        if (sockets.empty())
            return std::this_thread::sleep_until(until);
        poll(sockets.data(), sockets.size(), static_cast<int>(left));
    }
}

} // namespace qx
