/*
 * Finds out which store channel the build runs as, from the shipped configuration, and remembers
 * the answer for later calls. It also passes on the engine's platform and registers the channel
 * names for scripts.
 */
#include "billing/SDKUtility.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"
#include "framework/extension/EnumExtension.h"
#include "resources/ResUtility.h"

namespace qx {

ChannelType SDKUtility::GetRunningChannelType() {
    QX_HOOK_STATIC(SDKUtility, GetRunningChannelType);
    // Invalid doubles as "not known yet", so only a real channel ends the search here.
    if (s_ChannelType != ChannelType::Invalid)
        return s_ChannelType;
    const std::string id = ResUtility::ReadStreamingAssetsJson(ResUtility::GetConfigName())["channelId"].ToText();
    if (id.empty())
        return ChannelType::Invalid;
    try {
        // The assignment happens only once the conversion has succeeded. After a throw the stored
        // value is still Invalid, and the next call reads the configuration again.
        return s_ChannelType = EnumExtension::ToEnum<ChannelType>(id, true);
    } catch (const Error& error) {
        // Thrown anew to add the configuration's name and the key to the message.
        throw FrameworkException("{0}: \"channelId\": {1}", ResUtility::GetConfigName(), error.what());
    }
}

RuntimePlatform SDKUtility::GetRunningPlatformType() {
    QX_HOOK_STATIC(SDKUtility, GetRunningPlatformType);
    return Application::Platform();
}

// Repeats the entries of ChannelType one by one, so a new channel needs its line here as well.
QX_ENUM(ChannelType, "qx.ChannelType") {
    e.Publish();
    e.Add("Invalid", ChannelType::Invalid);
    e.Add("Editor", ChannelType::Editor);
    e.Add("Facebook", ChannelType::Facebook);
    e.Add("GooglePlay", ChannelType::GooglePlay);
    e.Add("AppStore", ChannelType::AppStore);
    e.Add("SamsungPlay", ChannelType::SamsungPlay);
    e.Add("HuaweiPlay", ChannelType::HuaweiPlay);
    e.Add("WindowStore", ChannelType::WindowStore);
    e.Add("CafeBazaar", ChannelType::CafeBazaar);
    e.Add("Catappult", ChannelType::Catappult);
    e.Add("Vivo", ChannelType::Vivo);
    e.Add("AppleID", ChannelType::AppleID);
}

} // namespace qx
