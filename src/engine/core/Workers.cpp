/*
 * Runs queued work on up to three threads, adding one with each Enqueue until the limit is
 * reached.
 */
#include "engine/core/Workers.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace qx {
namespace {

constexpr std::size_t THREAD_COUNT = 3;

struct Pool {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> queue;
    std::atomic<bool> stopping;
    // Declared last, so destroyed first: the threads are joined while the members they use still
    // exist.
    std::vector<std::jthread> threads;

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // The wait returns true for a non-empty queue even after a stop request, so `stopping` is
        // what leaves queued work unstarted.
        while (wake.wait(lock, stop, [this] { return !queue.empty(); }) && !stopping) {
            auto work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            work();
            // Destroys what the work captured before the lock is taken again.
            work = nullptr;
            lock.lock();
        }
    }
} s_Pool;

} // namespace

void Workers::Enqueue(std::function<void()> work) {
    const std::lock_guard lock(s_Pool.mutex);
    if (s_Pool.stopping)
        return;
    s_Pool.queue.push_back(std::move(work));
    if (s_Pool.threads.size() < THREAD_COUNT)
        s_Pool.threads.emplace_back([](const std::stop_token& stop) { s_Pool.Serve(stop); });
    s_Pool.wake.notify_one();
}

bool Workers::IsStopping() {
    return s_Pool.stopping;
}

void Workers::Stop() {
    {
        const std::lock_guard lock(s_Pool.mutex);
        s_Pool.stopping = true;
    }
    // Joins the threads, without the lock, which they need in order to finish.
    s_Pool.threads.clear();
    s_Pool.queue.clear();
}

} // namespace qx
