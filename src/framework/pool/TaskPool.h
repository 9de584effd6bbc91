#pragma once

#include "engine/core/Error.h"
#include "framework/pool/ITaskAgent.h"
#include "framework/pool/RefPool.h"

#include <algorithm>
#include <vector>

namespace qx {

/// Hands tasks to a fixed set of agents by priority. A task that leaves the pool goes back to RefPool, except one that
/// still waits at RemoveAllTask. Agents may add and remove tasks from within any of their calls. One thread.
template <std::derived_from<TaskBase> T>
class TaskPool {
public:
    using Agent = std::shared_ptr<ITaskAgent<T>>;
    using Task = std::shared_ptr<T>;

    int FreeAgentCount() const { return static_cast<int>(m_FreeAgents.size()); }
    int WorkingAgentCount() const { return static_cast<int>(m_WorkingAgents.size()); }
    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    int WaitingTaskCount() const { return static_cast<int>(m_WaitingTasks.size()); }

    void AddAgent(Agent agent) {
        if (!agent)
            return;
        agent->Init();
        m_FreeAgents.push_back(std::move(agent));
    }

    /// Behind every waiting task of the same or a higher priority.
    void AddTask(Task task) {
        const int priority = Required(task, "task").Priority;
        const auto ahead = std::find_if(m_WaitingTasks.rbegin(), m_WaitingTasks.rend(),
                                        [priority](const Task& waiting) { return waiting->Priority >= priority; });
        m_WaitingTasks.insert(ahead.base(), std::move(task));
    }

    /// The first with that id, waiting tasks before working ones.
    bool RemoveTask(int taskId) {
        const auto matches = [taskId](const Task& task) { return task && task->SerialId == taskId; };
        if (const auto waiting = std::ranges::find_if(m_WaitingTasks, matches); waiting != m_WaitingTasks.end()) {
            Drop(*waiting);
            return true;
        }
        const auto working = std::ranges::find_if(m_WorkingAgents, matches, &ITaskAgent<T>::Task);
        if (working == m_WorkingAgents.end())
            return false;
        EndWork(*working);
        return true;
    }

    void RemoveAllTask() {
        m_WaitingTasks.clear();
        while (!m_WorkingAgents.empty())
            EndWork(m_WorkingAgents.front());
    }

    /// An agent that comes free takes a waiting task in the same tick.
    void Update(float elapseSeconds, float realElapseSeconds) {
        if (IsPaused)
            return;
        ProcessWorkingTask(elapseSeconds, realElapseSeconds);
        ProcessWaitingTask();
    }

    void Shutdown() {
        RemoveAllTask();
        while (!m_FreeAgents.empty())
            PopFreeAgent()->Shutdown();
    }

    bool IsPaused = false;

private:
    // Both passes walk a copy and skip what has left the list meanwhile.

    void ProcessWorkingTask(float elapseSeconds, float realElapseSeconds) {
        for (const Agent& agent : std::vector(m_WorkingAgents)) {
            if (!Holds(m_WorkingAgents, agent))
                continue;
            if (const Task task = agent->Task(); task && !task->IsDone)
                agent->Update(elapseSeconds, realElapseSeconds);
            else
                EndWork(agent);
        }
    }

    void ProcessWaitingTask() {
        if (m_FreeAgents.empty())
            return;
        for (const Task& task : std::vector(m_WaitingTasks))
            if (!m_FreeAgents.empty() && Holds(m_WaitingTasks, task))
                Offer(task, m_WorkingAgents.emplace_back(PopFreeAgent()));
    }

    void Offer(const Task& task, Agent agent) {
        const TaskStatus status = agent->Start(task);
        const bool isOver = status == TaskStatus::Done || status == TaskStatus::UnknownError;
        if (isOver || status == TaskStatus::HasToWait)
            Free(agent);
        if (isOver)
            Drop(task);
        else if (status == TaskStatus::CanResume && !Unlink(m_WaitingTasks, task))
            Free(agent); // The task was removed while it started.
    }

    void EndWork(Agent agent) {
        const Task task = agent->Task();
        Free(agent);
        if (task)
            RefPool::Release(task);
    }

    void Free(const Agent& agent) {
        if (!Unlink(m_WorkingAgents, agent))
            return;
        agent->Reset();
        m_FreeAgents.push_back(agent);
    }

    void Drop(Task task) {
        if (Unlink(m_WaitingTasks, task))
            RefPool::Release(task);
    }

    Agent PopFreeAgent() {
        Agent agent = std::move(m_FreeAgents.back());
        m_FreeAgents.pop_back();
        return agent;
    }

    static bool Holds(const auto& list, const auto& item) { return std::ranges::find(list, item) != list.end(); }

    static bool Unlink(auto& list, const auto& item) {
        const auto found = std::ranges::find(list, item);
        return found != list.end() && (list.erase(found), true);
    }

    std::vector<Agent> m_FreeAgents;    ///< The one freed last is taken first.
    std::vector<Agent> m_WorkingAgents; ///< In the order in which they took their tasks.
    std::vector<Task> m_WaitingTasks;
};

} // namespace qx
