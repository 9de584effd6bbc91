/*
 * Runs coroutines that can wait for a pass, a condition or one another. A run holds a stack whose
 * top is the coroutine to resume: awaiting a Wait stores it in the run, and awaiting another
 * Routine pushes that one. Begin gives the run its first turn, and Advance resumes it whenever its
 * wait is due, until the stack is empty or the run is stopped.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Console.h"
#include "engine/core/Immortal.h"

#include <vector>

namespace qx {

struct RoutineRun {
    std::vector<Routine> stack; ///< The started routine, then those it is waiting for.
    Wait wait;
    bool isExecuting = false;
    bool isStopped = false;

    void Enter(Routine routine) {
        routine.m_Coroutine.promise().run = this;
        stack.push_back(std::move(routine));
    }

    void Resume() {
        isExecuting = true;
        std::exception_ptr failure;
        while (!stack.empty() && !isStopped) {
            const std::size_t depth = stack.size();
            // The handle is copied because Enter may grow the stack and move its elements while
            // the coroutine runs.
            const auto coroutine = stack.back().m_Coroutine;
            // The failure of an inner routine that has just ended passes to the one that awaited
            // it.
            coroutine.promise().failure = std::exchange(failure, nullptr);
            coroutine.resume();
            if (coroutine.done()) {
                failure = coroutine.promise().failure;
                stack.pop_back();
            } else if (stack.size() == depth) {
                // Awaiting an inner routine raises the depth from 1 to 2, and the loop goes on
                // with it at once; an unchanged depth means a Wait.
                break;
            }
        }
        isExecuting = false;
        // A Stop made during execution only left its mark; now that isExecuting is false, this one
        // empties the stack.
        if (isStopped || stack.empty())
            Stop();
        if (failure)
            Console::Guard([&] { std::rethrow_exception(failure); });
    }

    void Stop() {
        isStopped = true;
        // A coroutine must not be destroyed while it executes, so Resume does the rest.
        if (isExecuting)
            return;
        wait = {};
        // Off the stack before it dies: its locals' destructors may stop this run again.
        while (!stack.empty()) {
            const Routine innermost = std::move(stack.back());
            stack.pop_back();
        }
    }

    bool IsDue(Wait::Pass pass) const {
        return !isStopped && wait.pass == pass && Time::FrameCount() >= wait.earliestFrame &&
               (!wait.isOver || wait.isOver());
    }
};

namespace {

Immortal<std::vector<std::shared_ptr<RoutineRun>>> s_Runs;

} // namespace

Routine::promise_type::Resumption Routine::promise_type::await_transform(const Wait& wait) {
    run->wait = wait;
    return {{}, this};
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(Routine&& inner) {
    run->Enter(std::move(inner));
    return {{}, this};
}

bool RoutineId::IsRunning() const {
    const auto run = m_Run.lock();
    return run && !run->isStopped;
}

void RoutineId::Stop() const {
    if (const auto run = m_Run.lock())
        run->Stop();
}

RoutineId Routines::Add(Routine routine) {
    const auto run = std::make_shared<RoutineRun>();
    run->Enter(std::move(routine));
    s_Runs->push_back(run);
    return RoutineId(run);
}

void Routines::Advance(Wait::Pass pass) {
    // Those started during this pass have had their turn.
    for (std::size_t i = 0, count = s_Runs->size(); i < count; ++i) {
        // Refers to the run itself, which stays put when a routine starts another and s_Runs
        // grows.
        RoutineRun& run = *(*s_Runs)[i];
        try {
            if (run.IsDue(pass))
                run.Resume();
        } catch (const std::exception& error) {
            // A condition that throws ends its own run, and the others still get their turn.
            run.Stop();
            Console::Escaped(error.what());
        }
    }
    std::erase_if(*s_Runs, [](const auto& run) { return run->isStopped; });
}

void RoutineId::Begin() const {
    if (const auto run = m_Run.lock())
        run->Resume();
}

} // namespace qx
