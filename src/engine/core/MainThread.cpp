/*
 * Collects actions from any thread in a list under a mutex, and runs them in batches through
 * Console::Guard when RunPosted is called.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Console.h"
#include "engine/core/Immortal.h"

#include <mutex>
#include <thread>
#include <vector>

namespace qx {
namespace {

// Set as the program's statics are made, so that must happen on the thread that later runs the
// frames.
const std::thread::id s_MainThread = std::this_thread::get_id();
std::mutex s_Mutex;
Immortal<std::vector<std::function<void()>>> s_Posted;

} // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == s_MainThread;
}

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(s_Mutex);
    s_Posted->push_back(std::move(action));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(s_Mutex);
        // Takes the batch under the lock but runs it after letting go, so that an action can call
        // Post without a deadlock. What it posts waits for the next call.
        actions.swap(*s_Posted);
    }
    for (const auto& action : actions)
        Console::Guard(action);
}

} // namespace qx
