#pragma once

#include "engine/core/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace qx {

struct RoutineRun;

/// What a routine waits for. Every wait lasts at least until the next pass of its kind.
struct Wait {
    enum class Pass { Frame, PhysicsStep };

    Pass pass = Pass::Frame;
    int earliestFrame = 0;
    std::function<bool()> isOver; ///< Asked once a pass; empty means yes.
};

inline Wait NextFrame() {
    return {Wait::Pass::Frame, Time::FrameCount() + 1};
}
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Pass::Frame, Time::FrameCount() + 1, std::move(condition)};
}
inline Wait Seconds(float seconds) {
    return Until([due = Time::Now() + seconds] { return Time::HasReached(due); });
}
inline Wait PhysicsStep() {
    return {Wait::Pass::PhysicsStep};
}

/// Anything that says when it is done, such as a job or a request; or a pointer to one.
template <class T>
concept Operation = requires(const T& operation) {
    operation.IsDone();
};
template <class T>
concept OperationPointer = requires(const T& pointer) {
    pointer->IsDone();
};

/// A coroutine that runs across frames, started with Component::StartRoutine. It can `co_await` a Wait, another
/// Routine, and anything with IsDone() such as a job or a request, directly or through a pointer.
///
/// Take its parameters by value: references, and a lambda's captures, dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        struct Resumption : std::suspend_always {
            promise_type* promise;

            /// Passes on what an awaited routine threw.
            void await_resume() const {
                if (promise->failure)
                    std::rethrow_exception(std::exchange(promise->failure, nullptr));
            }
        };

        Resumption await_transform(const Wait& wait);
        Resumption await_transform(Routine&& inner);

        template <Operation T>
        Resumption await_transform(const T& operation) {
            return await_transform(Until([&operation] { return operation.IsDone(); }));
        }

        template <OperationPointer T>
        Resumption await_transform(const T& operation) {
            return await_transform(Until([operation] { return operation->IsDone(); }));
        }
    };

    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    ~Routine() {
        if (m_Coroutine)
            m_Coroutine.destroy();
    }

private:
    friend struct RoutineRun;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_Coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_Coroutine;
};

/// Names a started routine.
class RoutineId {
public:
    RoutineId() = default;
    explicit RoutineId(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    bool IsRunning() const;

    /// A routine may stop itself: it then ends at its next wait.
    void Stop() const;

private:
    friend class Component;

    /// Runs the routine up to its first wait.
    void Begin() const;

    std::weak_ptr<RoutineRun> m_Run;
};

/// The routines that are waiting.
class Routines {
public:
    /// For Component::StartRoutine. An exception that leaves a routine ends it and is reported.
    static RoutineId Add(Routine routine);

    /// Resumes, in the order they were started, those whose wait is over.
    static void Advance(Wait::Pass pass);
};

} // namespace qx
