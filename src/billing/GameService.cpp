/*
 * Chooses the sign-in client for the build's channel and shares it with its callers. The channel
 * comes from SDKUtility, as it does for the in-app client, but the grouping of stores differs.
 * Asking for the channel, or whether Apple's sign-in is on offer, also makes the client.
 */
#include "billing/GameService.h"

#include "billing/SDKUtility.h"
#include "billing/signin/GameAndroidGoogle.h"
#include "billing/signin/GameEditor.h"
#include "billing/signin/GameIOSOfficial.h"
#include "billing/signin/GameSdkClient.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

std::shared_ptr<IGameGeneral> MakeClient(ChannelType channel) {
    switch (channel) {
    case ChannelType::GooglePlay:
    case ChannelType::SamsungPlay:
    case ChannelType::CafeBazaar:
        return std::make_shared<GameAndroidGoogle>();
    case ChannelType::HuaweiPlay:
        return std::make_shared<GameAndroidHuawei>();
    case ChannelType::Vivo:
        return std::make_shared<GameAndroidVivo>();
    case ChannelType::AppStore:
        return std::make_shared<GameIOSOfficial>();
    // Channels without a sign-in class of their own, such as WindowStore and Catappult, get the
    // editor's client, as does Invalid.
    default:
        return std::make_shared<GameEditor>();
    }
}

} // namespace

// Returns a shared pointer by value, so a caller can keep the client alive for as long as it holds
// it.
std::shared_ptr<IGameGeneral> GameService::Client() {
    QX_HOOK_STATIC(GameService, Client);
    return InstallClient();
}

const std::shared_ptr<IGameGeneral>& GameService::InstallClient() {
    return s_Client.Shared([] { return MakeClient(SDKUtility::GetRunningChannelType()); });
}

ChannelType GameService::GetChannelType() {
    QX_HOOK_STATIC(GameService, GetChannelType);
    InstallClient();
    return SDKUtility::GetRunningChannelType();
}

bool GameService::IsAppleId() {
    QX_HOOK_STATIC(GameService, IsAppleId);
    constexpr int FIRST_IOS_VERSION = 13;
    // The iOS version is asked for only on the AppStore channel. Version 12 gives false, 13 gives
    // true.
    return GetChannelType() == ChannelType::AppStore && PlatformAccounts::IosMajorVersion() >= FIRST_IOS_VERSION;
}

QX_CLASS(IGameGeneral, "qx.IGameGeneral") {
    c.Interface();
}

} // namespace qx
