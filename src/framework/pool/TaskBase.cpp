/*
 * Gives a task its id and priority and later puts the defaults back, so that a reused object
 * starts out not done.
 */
#include "framework/pool/TaskBase.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void TaskBase::Init(int id, int priority) {
    QX_HOOK(TaskBase, Init, id, priority);
    SerialId = id;
    Priority = priority;
    IsDone = false;
}

void TaskBase::Clear() {
    QX_HOOK(TaskBase, Clear);
    SerialId = 0;
    Priority = DEFAULT_PRIORITY;
    IsDone = false;
}

QX_CLASS(TaskBase, "qx.TaskBase") {}

} // namespace qx
