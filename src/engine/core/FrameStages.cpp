#include "engine/core/FrameStages.h"

#include "engine/core/Immortal.h"

#include <sys/socket.h>

#include <algorithm>
#include <thread>

namespace qx {
namespace {

/// What must have arrived on one of `s_Sockets` before it wakes a frame's wait.
constexpr int WAKING_BYTES = 64 << 10;

/// For the length of a wait, the sockets of `s_Sockets` wake it only once a gulp has arrived: a small reply is read at
/// the next frame's start, where its handler runs anyway, and bulk data still wakes the wait, so no stream stalls. Read
/// as it trickles in, a socket would be drained at once, and the peer's window would never fill: each small write
/// would leave it as a packet of its own, which is what a server pays for. The sockets of the transfers, which the
/// wait is for, are not among them and wake it at their first byte.
class DrowsySockets {
public:
    DrowsySockets() {
        for (const pollfd& socket : FrameStages::WatchedSockets()) {
            int room = 0;
            socklen_t length = sizeof room;
            if (getsockopt(socket.fd, SOL_SOCKET, SO_RCVBUF, &room, &length) != 0)
                continue;
            // A mark beyond what the buffer holds would never be reached. The system counts its bookkeeping in the
            // buffer's size too, and lets a peer fill about half of it.
            if (const int mark = std::min(WAKING_BYTES, room / 2);
                mark > 1 && setsockopt(socket.fd, SOL_SOCKET, SO_RCVLOWAT, &mark, sizeof mark) == 0)
                s_Raised->push_back(socket.fd);
        }
    }
    DrowsySockets(const DrowsySockets&) = delete;

    /// The frame begins: what has arrived wakes whoever waits for it.
    ~DrowsySockets() {
        // A socket that closed in the wait may have left its number to another, for which 1 is right as well.
        const int mark = 1;
        for (const int socket : *s_Raised)
            setsockopt(socket, SOL_SOCKET, SO_RCVLOWAT, &mark, sizeof mark);
        s_Raised->clear();
    }

private:
    static inline Immortal<std::vector<int>> s_Raised;
};

} // namespace

void FrameStages::Idle(std::chrono::steady_clock::time_point until) {
    const DrowsySockets drowsy;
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
