/*
 * Initialises PackageRuntime for the platform: configuration, then logger, on Android; logger,
 * then application service, on iOS; nothing elsewhere. An exception skips the remaining step and
 * is logged here, so the caller does not see it.
 */
#include "platform/PluginsOther.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/device/PackageRuntime.h"
#include "engine/script/HotFix.h"

namespace qx {

void PluginsOther::Init() {
    QX_HOOK_STATIC(PluginsOther, Init);
    try {
        if (Application::Platform() == RuntimePlatform::Android) {
            PackageRuntime::InitAndroidConfiguration();
            PackageRuntime::InitAndroidLogger();
        } else if (Application::Platform() == RuntimePlatform::IPhonePlayer) {
            PackageRuntime::InitIosLogger();
            PackageRuntime::InitIosApplicationService();
        }
    } catch (const std::exception& error) {
        Console::Error(FixedText("PluginsOther Init Error. e = {}"), error.what());
    }
}

} // namespace qx
