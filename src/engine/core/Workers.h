#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace qx {

/// The result, or the exception, of work given to the Workers. A routine waits for it with `co_await job`.
template <class Result>
class Job {
public:
    explicit Job(std::future<Result> future) : m_Future(std::move(future)) {}

    bool IsDone() const { return m_Future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void Wait() const { m_Future.wait(); }

    /// Waits, then gives the result or rethrows. Once only.
    Result Take() { return m_Future.get(); }

private:
    std::future<Result> m_Future;
};

/// The thread pool; its threads start on first use. Work must own what it touches: it may outlive its Job.
class Workers {
public:
    template <class Work>
    static auto Run(Work work) {
        using Result = std::invoke_result_t<Work&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        Job<Result> job(task->get_future());
        Enqueue([task] { (*task)(); });
        return job;
    }

    /// True once the engine is quitting: long work should look now and then, and give up.
    static bool IsStopping();

    /// Drops the work that has not begun and waits for the rest.
    static void Stop();

private:
    static void Enqueue(std::function<void()> work);
};

} // namespace qx
