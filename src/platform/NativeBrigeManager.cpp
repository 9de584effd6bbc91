/*
 * Relays texts between native code and the game along two separate inward routes: one to a Lua
 * function set by Init, the other to a C++ callback set by InitCsCallback. CallNativeMethod goes
 * the other way and returns Java's answer directly. OnCreate publishes the component as Instance,
 * which other code needs before it can register a callback.
 */
#include "platform/NativeBrigeManager.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/device/AndroidBridge.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void NativeBrigeManager::OnCreate() {
    QX_HOOK(NativeBrigeManager, OnCreate);
    Instance = this;
}

void NativeBrigeManager::Init(const LuaTable& luaTable) {
    QX_HOOK(NativeBrigeManager, Init, luaTable);
    // A null table leaves the earlier function in place.
    if (!luaTable)
        return;
    const LuaRef member = luaTable.Get("OnNativeMessageCallback");
    // A member that is missing or no function clears the earlier one, and later messages are then
    // dropped.
    _onNativeMessageCallback = member.Kind() == LUA_TFUNCTION ? member.As<LuaFunction>() : LuaFunction();
}

void NativeBrigeManager::OnNativeMessageCallback(const std::string& str) {
    QX_HOOK(NativeBrigeManager, OnNativeMessageCallback, str);
    if (_onNativeMessageCallback)
        _onNativeMessageCallback.Call(str);
}

void NativeBrigeManager::InitCsCallback(const CsCallback& callback, const std::function<void()>& endCallback) {
    QX_HOOK(NativeBrigeManager, InitCsCallback, callback, endCallback);
    // Stored before endCallback runs, since that may start the very work whose answer this
    // callback awaits. There is one slot, so a new request displaces the earlier one.
    m_OnNativeMessageCsCallback = callback;
    if (endCallback)
        endCallback();
}

void NativeBrigeManager::OnNativeMessageCsCallback(const std::string& str) {
    QX_HOOK(NativeBrigeManager, OnNativeMessageCsCallback, str);
    // A copy, so that a callback which registers another through InitCsCallback does not destroy
    // the function that is still running.
    const CsCallback callback = m_OnNativeMessageCsCallback;
    Console::Info(FixedText("PickImage = {}\n{}"), str, callback ? "function" : "");
    if (callback)
        callback(str);
}

std::optional<std::string> NativeBrigeManager::CallNativeMethod(const std::string& str) {
    QX_HOOK(NativeBrigeManager, CallNativeMethod, str);
    try {
        // The answer may also be null, which differs from the empty text returned after an
        // exception.
        return Mapper::Read<std::optional<std::string>>(
            JavaClass("com.vemo.qx.NativeBirdge.NativeBirdgeManager").CallStatic("onClientMessageCallback", {str}));
    } catch (const std::exception& error) {
        Console::Exception(error);
        return "";
    }
}

QX_CLASS(NativeBrigeManager, "qx.NativeBrigeManager", Component) {
    c.ReadOnlyField<&NativeBrigeManager::Instance>("Instance");
    c.Method<&NativeBrigeManager::Init>("Init");
    c.Method<&NativeBrigeManager::OnNativeMessageCallback>("OnNativeMessageCallback");
    c.Method<&NativeBrigeManager::InitCsCallback>("InitCsCallback");
    c.Method<&NativeBrigeManager::OnNativeMessageCsCallback>("OnNativeMessageCsCallback");
    c.Method<&NativeBrigeManager::CallNativeMethod>("CallNativeMethod");
    c.Message<&NativeBrigeManager::OnNativeMessageCallback>("OnNativeMessageCallback");
    c.Message<&NativeBrigeManager::OnNativeMessageCsCallback>("OnNativeMessageCsCallback");
}

} // namespace qx
