/*
 * Chooses the in-app purchase client that fits the build's store channel and hands out that one
 * object from then on. Both public calls pass through InstallClient, which takes the channel from
 * SDKUtility and has MakeClient build the matching class. The registrations at the end show the
 * service and the client interface to scripts.
 */
#include "billing/ChannelService.h"

#include "billing/SDKUtility.h"
#include "billing/store/ChannelAndroidBase.h"
#include "billing/store/PlatformChannels.h"
#include "billing/store/WindowMicrosoft.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

std::shared_ptr<IChannelGeneral> MakeClient(ChannelType channel) {
    switch (channel) {
    case ChannelType::GooglePlay:
        return std::make_shared<ChannelAndroidGoogle>();
    case ChannelType::AppStore:
        return std::make_shared<ChannelIOSOfficial>();
    case ChannelType::SamsungPlay:
        return std::make_shared<ChannelAndroidSamsung>();
    case ChannelType::HuaweiPlay:
        return std::make_shared<ChannelAndroidHuawei>();
    case ChannelType::WindowStore:
        return std::make_shared<WindowMicrosoft>();
    case ChannelType::CafeBazaar:
        return std::make_shared<ChannelAndroidCafeBazaar>();
    case ChannelType::Catappult:
        return std::make_shared<ChannelAndroidCatappult>();
    case ChannelType::Vivo:
        return std::make_shared<ChannelAndroidVivo>();
    // Editor, Facebook, AppleID and Invalid end here, so a configuration without a "channelId"
    // still gets a client and not a null pointer.
    default:
        return std::make_shared<ChannelEditor>();
    }
}

} // namespace

ChannelType ChannelService::GetChannelType() {
    QX_HOOK_STATIC(ChannelService, GetChannelType);
    // Asking for the channel makes the client too, as asking for the client does.
    InstallClient();
    return SDKUtility::GetRunningChannelType();
}

IChannelGeneral& ChannelService::Client() {
    QX_HOOK_STATIC(ChannelService, Client);
    return InstallClient();
}

IChannelGeneral& ChannelService::InstallClient() {
    // The channel is looked up inside the function, so only when a client has to be made. A
    // "channelId" that names no channel throws from here, through whichever call came first.
    return s_Client.Get([] { return MakeClient(SDKUtility::GetRunningChannelType()); });
}

// Every in-app client shows these, whichever class it is.
QX_CLASS(IChannelGeneral, "qx.IChannelGeneral") {
    c.Interface();
    c.Method<&IChannelGeneral::ClearProduct>("ClearProduct");
    c.Method<&IChannelGeneral::RegisterProduct>("RegisterProduct");
}

QX_CLASS(ChannelService, "qx.ChannelService") {
    c.Property<&ChannelService::GetChannelType>("ChannelType");
    c.Property<&ChannelService::Client>("Client");
}

} // namespace qx
