#pragma once

#include "framework/pool/TaskBase.h"

namespace qx {

/// An agent's answer when it is offered a task.
enum class TaskStatus {
    Done = 0,         ///< Starting it finished it.
    CanResume = 1,    ///< The agent runs it from now on.
    HasToWait = 2,    ///< Not now: it keeps its place.
    UnknownError = 3, ///< It failed to start and is dropped.
};

/// A worker that runs one task at a time.
template <std::derived_from<TaskBase> T>
class ITaskAgent {
public:
    virtual ~ITaskAgent() = default;

    /// From a Start that answered CanResume until the next Reset.
    virtual std::shared_ptr<T> Task() const = 0;

    virtual void Init() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual TaskStatus Start(std::shared_ptr<T> task) = 0;
    virtual void Reset() = 0;
    virtual void Shutdown() = 0;
};

} // namespace qx
