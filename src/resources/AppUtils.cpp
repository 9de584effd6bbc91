/*
 * Gives the lower-case word for a runtime platform, or nothing for one that the switch does not
 * list. The call without an argument looks up the running platform and keeps the word in
 * s_PlatformName for later calls.
 */
#include "resources/AppUtils.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

std::optional<std::string> AppUtils::GetPlatformName() {
    QX_HOOK_STATIC(AppUtils, GetPlatformName);
    // A platform without a word leaves the cache empty, so it is looked up again at the next call.
    if (!s_PlatformName)
        s_PlatformName = GetPlatformName(Application::Platform());
    return s_PlatformName;
}

std::optional<std::string> AppUtils::GetPlatformName(RuntimePlatform platform) {
    QX_HOOK_STATIC(AppUtils, GetPlatformName, platform);
    switch (platform) {
    case RuntimePlatform::OSXPlayer:
        return "osx";
    case RuntimePlatform::WindowsPlayer:
        return "windows";
    case RuntimePlatform::IPhonePlayer:
        return "ios";
    case RuntimePlatform::Android:
        return "android";
    default:
        return std::nullopt;
    }
}

std::vector<std::string> AppUtils::GetAllPlatformName() {
    QX_HOOK_STATIC(AppUtils, GetAllPlatformName);
    return {"android", "ios", "windows", "osx"};
}

QX_CLASS(AppUtils, "qx.AppUtils") {
    c.New<>();
    // Pick selects the overload by its parameter types, as both go under one script name.
    c.Static<Pick<>(&AppUtils::GetPlatformName)>("GetPlatformName");
    c.Static<Pick<RuntimePlatform>(&AppUtils::GetPlatformName)>("GetPlatformName");
    c.Static<&AppUtils::GetAllPlatformName>("GetAllPlatformName");
}

} // namespace qx
