/*
 * Translates the engine's platform value into the smaller enum that scripts see, and that enum
 * into a lower-case name. The name is made from the result of the first method, so the two agree.
 */
#include "framework/utility/Platform.h"

#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

using Utility::Platform;

RuntimePlatformType Platform::GetRuntimePlatformType() {
    QX_HOOK_STATIC(Platform, GetRuntimePlatformType);
    switch (Application::Platform()) {
    // The editor counts as MacOS here; the system it runs on is not looked at.
    case RuntimePlatform::Editor:
    case RuntimePlatform::OSXPlayer:
        return RuntimePlatformType::MacOS;
    case RuntimePlatform::WindowsPlayer:
        return RuntimePlatformType::Window;
    case RuntimePlatform::IPhonePlayer:
        return RuntimePlatformType::iOS;
    case RuntimePlatform::Android:
        return RuntimePlatformType::Android;
    }
    // Reached by a platform that no case names, so callers must be ready for Invalid.
    return RuntimePlatformType::Invalid;
}

std::string Platform::GetRuntimePlatformTypeName() {
    QX_HOOK_STATIC(Platform, GetRuntimePlatformTypeName);
    // Gives "macos" for MacOS and "window", without an s, for Window.
    return ToLower(EnumName(GetRuntimePlatformType()));
}

QX_CLASS(Platform, "qx.Utility") {
    c.Static<&Platform::GetRuntimePlatformType>("GetRuntimePlatformType");
    c.Static<&Platform::GetRuntimePlatformTypeName>("GetRuntimePlatformTypeName");
}

// These strings repeat the enumerators by hand, so a new enumerator needs its line here too.
QX_ENUM(RuntimePlatformType, "qx.RuntimePlatformType") {
    e.Publish();
    e.Add("Invalid", RuntimePlatformType::Invalid);
    e.Add("iOS", RuntimePlatformType::iOS);
    e.Add("Android", RuntimePlatformType::Android);
    e.Add("MacOS", RuntimePlatformType::MacOS);
    e.Add("Window", RuntimePlatformType::Window);
}

} // namespace qx
