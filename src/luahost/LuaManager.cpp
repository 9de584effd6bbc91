/*
 * Links the engine's events to global script functions. OnCreate attaches the client that runs the
 * main script, and the event methods then look up a handler by name and call it through
 * CallFunction. Handlers are optional, so these calls pass false for beLogMiss.
 */
#include "luahost/LuaManager.h"

#include "engine/core/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "luahost/SimpleLuaClient.h"

namespace qx {

void LuaManager::OnCreate() {
    QX_HOOK(LuaManager, OnCreate);
    // Set before the client is attached, so that the main script can already find it.
    Instance = this;
    // HasStarted is read right after Attach, so a main script that failed leaves the flag unset,
    // and focus, pause and quit are not forwarded.
    if (GetSceneObject().Attach<SimpleLuaClient>().HasStarted())
        _initialize = true;
}

void LuaManager::OnFrame() {
    QX_HOOK(LuaManager, OnFrame);
    // Escape does not depend on the flag; without a handler the lookup comes back empty and
    // nothing is called.
    if (Input::WentDown("Escape"))
        CallFunction("OnApplicationKeyDown_Escape", {}, false);
}

void LuaManager::OnFocus(bool hasFocus) {
    QX_HOOK(LuaManager, OnFocus, hasFocus);
    if (_initialize)
        CallFunction("OnApplicationFocus", LuaRef::From(hasFocus), false);
}

void LuaManager::OnPause(bool pauseStatus) {
    QX_HOOK(LuaManager, OnPause, pauseStatus);
    if (_initialize)
        CallFunction("OnApplicationPause", LuaRef::From(pauseStatus), false);
}

void LuaManager::OnQuit() {
    QX_HOOK(LuaManager, OnQuit);
    if (_initialize)
        CallFunction("OnApplicationQuit", {}, false);
}

LuaFunction LuaManager::GetLuaFunction(const std::string& funcName, bool beLogMiss) {
    QX_HOOK(LuaManager, GetLuaFunction, funcName, beLogMiss);
    return LuaState::FindFunction(funcName, beLogMiss);
}

void LuaManager::CallFunction(const std::string& funcName, const LuaRef& args, bool beLogMiss) {
    QX_HOOK(LuaManager, CallFunction, funcName, args, beLogMiss);
    // Looked up anew on each call, so a handler that scripts replace takes effect at the next
    // event.
    if (const LuaFunction function = GetLuaFunction(funcName, beLogMiss))
        function.Call(args);
}

QX_CLASS(LuaManager, "LuaManager", Component) {
    c.ReadOnlyField<&LuaManager::Instance>("Instance");
    c.Method<&LuaManager::GetLuaFunction>("GetLuaFunction");
    c.Method<&LuaManager::CallFunction>("CallFunction");
}

} // namespace qx
