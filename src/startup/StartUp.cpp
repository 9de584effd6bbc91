#include "startup/StartUp.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

StartUp::QuitEvent StartUp::onApplicationQuit;

int StartUp::QuitEvent::Subscribe(Action handler) {
    const std::lock_guard lock(m_Lock);
    return m_Handlers.emplace_back(++m_LastSubscription, std::move(handler)).first;
}

void StartUp::QuitEvent::Unsubscribe(int subscription) {
    const std::lock_guard lock(m_Lock);
    std::erase_if(m_Handlers, [subscription](const auto& entry) { return entry.first == subscription; });
}

void StartUp::QuitEvent::Raise() {
    std::unique_lock lock(m_Lock);
    const auto handlers = m_Handlers;
    lock.unlock();
    for (const auto& [subscription, handler] : handlers)
        handler();
}

void StartUp::ExecuteInMainThread(const Action& action) {
    QX_HOOK_STATIC(StartUp, ExecuteInMainThread, action);
    if (action)
        s_MainThreadQueue->Enqueue(action);
}

void StartUp::OnFrame() {
    QX_HOOK(StartUp, OnFrame);
    while (s_MainThreadQueue->Count() > 0)
        s_MainThreadQueue->Dequeue()();
}

void StartUp::OnQuit() {
    QX_HOOK(StartUp, OnQuit);
    onApplicationQuit.Raise();
}

QX_CLASS(StartUp, "qx.StartUp", Component) {
    c.Message<&StartUp::OnAIHelpInitialized>("OnAIHelpInitialized");
}

} // namespace qx
