/*
 * Queues actions for the main thread, runs them each frame, and passes the quit event on to its
 * listeners.
 */
#include "startup/StartUp.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void StartUp::ExecuteInMainThread(const Action& action) {
    QX_HOOK_STATIC(StartUp, ExecuteInMainThread, action);
    if (action)
        s_MainThreadQueue->Enqueue(action);
}

void StartUp::OnFrame() {
    QX_HOOK(StartUp, OnFrame);
    // The count is read again after each action, so one queued during the drain still runs in this
    // frame.
    while (s_MainThreadQueue->Count() > 0)
        s_MainThreadQueue->Dequeue()();
}

void StartUp::OnQuit() {
    QX_HOOK(StartUp, OnQuit);
    onApplicationQuit.Emit();
}

QX_CLASS(StartUp, "qx.StartUp", Component) {
    c.Message<&StartUp::OnAIHelpInitialized>("OnAIHelpInitialized");
}

} // namespace qx
