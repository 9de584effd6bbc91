/*
 * Tests the task pool with fake tasks and workers that write starts, ticks, releases and shutdowns
 * into one string. Tick runs a single update and takes that string away, so each expectation shows
 * the exact order of calls since the previous one.
 */
#include "framework/pool/TaskPool.h"

#include <gmock/gmock.h>

namespace qx::test {
namespace {

std::string s_Calls;

struct Chore : TaskBase {
    using TaskBase::Init;
    void Clear() override {
        s_Calls += fmt::format("release{} ", SerialId);
        TaskBase::Clear();
    }

    TaskStatus answer = TaskStatus::CanResume;
    std::function<void()> start = [] {}, work = [] {};
};

struct Worker : ITaskAgent<Chore> {
    std::shared_ptr<Chore> Task() const override { return task; }
    void Init() override {}
    void Update(float, float) override {
        s_Calls += fmt::format("tick{} ", task->SerialId);
        // A copy is called, because work may remove its own task, and Reset then drops the
        // worker's hold on it while the function is still running.
        std::function(task->work)();
    }
    TaskStatus Start(std::shared_ptr<Chore> offered) override {
        s_Calls += fmt::format("start{} ", offered->SerialId);
        offered->start();
        return (task = offered)->answer;
    }
    void Reset() override { task = nullptr; }
    void Shutdown() override { s_Calls += "shutdown "; }

    std::shared_ptr<Chore> task;
};

class TaskPoolTest : public testing::Test {
protected:
    std::shared_ptr<Chore> Add(int id, int priority, TaskStatus answer = TaskStatus::CanResume) {
        auto chore = std::make_shared<Chore>();
        chore->Init(id, priority);
        chore->answer = answer;
        pool.AddTask(chore);
        return chore;
    }

    std::string Tick() {
        pool.Update(1, 1);
        return std::exchange(s_Calls, "");
    }

    TaskPool<Chore> pool;
};

} // namespace

TEST_F(TaskPoolTest, OffersByPriorityAndActsOnEachAnswer) {
    Add(1, 5, TaskStatus::HasToWait);
    const auto running = Add(2, 3);
    Add(3, 4, TaskStatus::Done);
    Add(4, 1);
    Add(5, 4, TaskStatus::UnknownError);
    EXPECT_EQ(Tick(), "");
    pool.AddAgent(std::make_shared<Worker>());
    // Task 1 has to wait and stays queued, 3 and 5 share a priority and keep their order of
    // arrival, and 2 occupies the worker before 4 gets an offer.
    EXPECT_EQ(Tick(), "start1 start3 release3 start5 release5 start2 ");
    EXPECT_EQ(Tick(), "tick2 ");
    running->IsDone = pool.IsPaused = true;
    EXPECT_EQ(Tick(), "");
    pool.IsPaused = false;
    // A finished task is released without a tick, and the freed worker is offered 1 again and then
    // 4 in the same update.
    EXPECT_EQ(Tick(), "release2 start1 start4 ");
    pool.Shutdown();
    EXPECT_EQ(Tick(), "release4 shutdown ");
    EXPECT_EQ(pool.TotalAgentCount() + pool.WaitingTaskCount(), 0);
}

TEST_F(TaskPoolTest, ATickMayRemoveItsOwnTaskAndTheNext) {
    pool.AddAgent(std::make_shared<Worker>());
    pool.AddAgent(std::make_shared<Worker>());
    Add(1, 0)->work = [this] {
        // Task 2 is running on the other worker and 3 is still queued; removing them during the
        // tick of 1 means that no tick2 follows, and 4 starts in that same update.
        EXPECT_TRUE(pool.RemoveTask(1) && pool.RemoveTask(2) && pool.RemoveTask(3) && !pool.RemoveTask(9));
    };
    for (const int id : {2, 3, 4})
        Add(id, 0);
    EXPECT_EQ(Tick(), "start1 start2 ");
    EXPECT_EQ(Tick(), "tick1 release1 release2 release3 start4 ");
    EXPECT_EQ(pool.FreeAgentCount(), 1);
}

TEST_F(TaskPoolTest, ATaskRemovedWhileItStartsIsNotRun) {
    pool.AddAgent(std::make_shared<Worker>());
    // The answer that follows is still CanResume, but the removal wins and the worker goes on to
    // task 2 in the same update.
    Add(1, 0)->start = [this] { pool.RemoveTask(1); };
    Add(2, 0);
    EXPECT_EQ(Tick(), "start1 release1 start2 ");
}

} // namespace qx::test
