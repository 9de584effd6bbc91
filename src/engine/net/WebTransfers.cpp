/*
 * Drives the started requests through one libcurl multi handle. Start puts a transfer into s_New,
 * Advance moves it to s_Running and, once it has a result or its request is done, to s_Ended;
 * BeginFrame reports it from there. Splicing moves list nodes without moving the transfers, whose
 * addresses libcurl holds. Nothing is locked, so all of this must stay on the main thread.
 */
#include "engine/net/WebTransfers.h"

#include "engine/core/FrameStages.h"
#include "engine/core/Immortal.h"
#include "engine/net/WebTransfer.h"

#include <list>
#include <utility>
#include <vector>

namespace qx {
namespace {

using Clock = std::chrono::steady_clock;
using Transfers = std::list<WebTransfer>;

// A download handler may send or abort requests while libcurl calls it, when libcurl must not be called. So both only
// leave a mark, and Advance acts on it.
Immortal<Transfers> s_New, s_Running, s_Ended;
CURLM* s_Multi = nullptr;

// One turn of libcurl, without waiting. It calls no completion, so Idle may repeat it within a
// frame.
void Advance() {
    while (!s_New->empty()) {
        WebTransfer& transfer = s_New->front();
        // A transfer that failed to be set up has its result already; it skips libcurl and is
        // retired just below.
        if (!transfer.result && curl_multi_add_handle(s_Multi, transfer.Handle()) != CURLM_OK)
            transfer.result = CURLE_FAILED_INIT;
        s_Running->splice(s_Running->end(), *s_New, s_New->begin());
    }
    const auto retire = [] {
        // The iterator steps on before the splice, which takes the node into the other list.
        for (auto next = s_Running->begin(); next != s_Running->end();)
            if (const auto transfer = next++; transfer->result || transfer->Request().IsDone()) {
                curl_multi_remove_handle(s_Multi, transfer->Handle());
                s_Ended->splice(s_Ended->end(), *s_Running, transfer);
            }
    };
    // Takes out requests aborted since the last turn before libcurl can work on them again.
    retire();
    if (s_Running->empty())
        return;

    int count = 0;
    curl_multi_perform(s_Multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(s_Multi, &count)) {
        WebTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Removing the handle makes the message invalid, so its result is read only where the
        // handle stays.
        if (!transfer->Restart())
            transfer->result = message->data.result;
        else if (curl_multi_remove_handle(s_Multi, transfer->Handle()) != CURLM_OK ||
                 curl_multi_add_handle(s_Multi, transfer->Handle()) != CURLM_OK)
            transfer->result = CURLE_FAILED_INIT;
    }
    // Comes before the second retire, so that a failing handler still sets the result and an abort
    // by a handler is noticed in this turn.
    for (WebTransfer& transfer : *s_Running)
        transfer.HandOverRest();
    retire();
}

// A request that is already done was aborted and is dropped without Finish. Requests sent by a
// completion only join s_New, so the loop ends.
void BeginFrame() {
    Advance();
    for (; !s_Ended->empty(); s_Ended->pop_front())
        if (WebTransfer& transfer = s_Ended->front(); !transfer.Request().IsDone())
            Console::Guard([&] { transfer.Finish(); });
}

/// Waits on the main thread's sockets too, so that neither waits for the other.
void Idle(Clock::time_point until) {
    std::vector<curl_waitfd> others;
    // Advancing before each wait also starts requests that were sent while the sockets were read.
    for (Advance(); !s_Running->empty(); Advance()) {
        FrameStages::ReadSockets();
        // Rounded up: 0.4 ms left waits 1 ms, where rounding down would end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return;
        others.clear();
        for (const pollfd& socket : FrameStages::WatchedSockets())
            others.push_back({socket.fd,
                              static_cast<short>(((socket.events & POLLIN) ? CURL_WAIT_POLLIN : 0) |
                                                 ((socket.events & POLLOUT) ? CURL_WAIT_POLLOUT : 0)),
                              0});
        // Returns as soon as a socket of either kind is ready, or when the time is up.
        curl_multi_poll(s_Multi, others.data(), static_cast<unsigned>(others.size()), static_cast<int>(left), nullptr);
    }
    // With no transfer left, the remaining time goes to the main thread's sockets alone.
    FrameStages::ReadSocketsUntil(until);
}

void Shutdown() {
    for (Transfers* transfers : {&*s_New, &*s_Running, &*s_Ended})
        for (; !transfers->empty(); transfers->pop_front()) {
            // Each handle leaves the multi handle before pop_front frees it, and the multi handle
            // itself goes last.
            curl_multi_remove_handle(s_Multi, transfers->front().Handle());
            Console::Guard([&] { transfers->front().Request().Abort(); });
        }
    curl_multi_cleanup(std::exchange(s_Multi, nullptr));
}

} // namespace

void WebTransfers::Start(std::shared_ptr<WebRequest> request, WebRequest::Completion onDone) {
    // Set up by the first request, once.
    [[maybe_unused]] static const bool HAS_JOINED = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s_Multi = curl_multi_init();
        FrameStages::s_Events.Connect(BeginFrame);
        FrameStages::s_Shutdown.Connect(Shutdown);
        FrameStages::s_Idle = Idle;
        return true;
    }();
    // Only queued, since this may be called from within a libcurl callback. The transfer is built
    // in place, as it cannot be copied.
    s_New->emplace_back(std::move(request), std::move(onDone));
}

} // namespace qx
