#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Sole.h"
#include "engine/scene/Component.h"
#include "framework/SynchronizedQueue.h"

namespace qx {

/// Boots the game, hosts other services' routines, and takes work from other threads to the main one.
class StartUp final : public Component {
public:
    using Action = std::function<void()>;

    /// The one created last.
    static inline SoleHandle<StartUp> Instance;
    /// Raised at quit, on the main thread; any thread may connect to it.
    static inline SharedSignal<> onApplicationQuit;

    /// Any thread. The action runs in the next drain, never inside this call; an empty one is ignored.
    static void ExecuteInMainThread(const Action& action);

    /// The customer-support SDK's message that it is ready.
    void OnAIHelpInitialized(const std::string& str);

private:
    void OnFrame() override;
    void OnQuit() override;

    // The start-up sequence, in StartUpSequence.cpp.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool pause) override;
    void StartLua();
    void StartObbDownload();
    void StartLuaOrDownload();

    static inline bool s_IsPreInitialized = false;
    static inline bool s_IsStart = false;
    static inline Immortal<SynchronizedQueue<Action>> s_MainThreadQueue;

    /// An expansion file has been downloaded, and the start waits for the resume that follows the relaunch.
    bool m_AndroidObbWait = false;
};

} // namespace qx
