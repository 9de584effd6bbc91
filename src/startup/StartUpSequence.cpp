/*
 * Runs the launch sequence: early analytics on creation, the rest on the first frame, then the Lua
 * side once the OBB expansion file can be read. A missing or unreadable file leads to the
 * downloader, whose callback raises a flag, and the next resume checks the file again.
 */
#include "analytics/AIHelpTools.h"
#include "analytics/Analytics.h"
#include "delivery/ObbDownloader.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "luahost/LuaManager.h"
#include "platform/NativeBrigeManager.h"
#include "platform/PluginsOther.h"
#include "resources/ResUtility.h"
#include "startup/StartUp.h"

namespace qx {

void StartUp::OnCreate() {
    QX_HOOK(StartUp, OnCreate);
    Instance = this;
    if (!std::exchange(s_IsPreInitialized, true))
        Analytics::InitPre();
}

void StartUp::OnFirstFrame() {
    QX_HOOK(StartUp, OnFirstFrame);
    // The flag is raised before any work, so a second call returns here and cannot start Lua or a
    // download twice.
    if (std::exchange(s_IsStart, true))
        return;
    Analytics::Init();
    Analytics::Event("client_flow_001");

    if (!ResUtility::IsObbUsed())
        StartLua();
    else if (!ResUtility::HasObbFile())
        StartObbDownload();
    else if (ResUtility::IsObbReady())
        StartLua();
    else
        ObbDownloader::TryToResolvePermission(ObbDownloader::MSG_READ_PERMISSION,
                                              [self = Handle<StartUp>(this)] { self->StartLuaOrDownload(); });
}

void StartUp::OnPause(bool pause) {
    QX_HOOK(StartUp, OnPause, pause);
    // Logged before the exchange below clears the flag, so the line shows the value that this call
    // acts on.
    Console::Info("{}", Compose(FixedText("Startup.OnApplicationPause. pause = {0}, _androidWaitResume = {1}"), pause,
                                m_AndroidObbWait));
    Analytics::OnPause(pause);
    // `pause` is tested first, so going to the background leaves the flag raised for the resume,
    // which uses it up.
    if (!pause && std::exchange(m_AndroidObbWait, false))
        StartLuaOrDownload();
}

void StartUp::StartLuaOrDownload() {
    QX_HOOK(StartUp, StartLuaOrDownload);
    if (ResUtility::IsObbReady())
        StartLua();
    else
        StartObbDownload();
}

void StartUp::StartObbDownload() {
    QX_HOOK(StartUp, StartObbDownload);
    std::make_shared<ObbDownloader>()->Start([self = Handle<StartUp>(this)] { self->m_AndroidObbWait = true; });
}

void StartUp::StartLua() {
    QX_HOOK(StartUp, StartLua);
    Analytics::InitLate();
    PluginsOther::Init();
    Console::Info(FixedText("[overflow] LuaManager Start"));
    GetSceneObject().Attach<NativeBrigeManager>();
    GetSceneObject().Attach<LuaManager>();
}

void StartUp::OnAIHelpInitialized(const std::string& str) {
    QX_HOOK(StartUp, OnAIHelpInitialized, str);
    AIHelpTools::instance().OnInitialization(str);
}

} // namespace qx
