/*
 * Hands the player's identity and requests for support screens to AIHelpService, and bridges the
 * time until that service is ready. Init starts the service, whose answer arrives in
 * OnInitialization; that sets _inited and replays the id, name and server stored so far. Until
 * then the three identity setters store their value and the show methods do nothing. Texts with
 * JSON settings go through Analytics::JsonToDict before they reach the service.
 */
#include "analytics/AIHelpTools.h"

#include "analytics/Analytics.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/device/services/AIHelpService.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "startup/StartUp.h"

namespace qx {

bool AIHelpTools::IsReady() const {
    // The flag is never cleared once set, so Exists is asked afresh at each call.
    return _inited && AIHelpService::Exists();
}

void AIHelpTools::Init() {
    QX_HOOK(AIHelpTools, Init);
    // The app id alone depends on the platform: IPhonePlayer takes aiHelpAppIdIos, all others
    // aiHelpAppId.
    const bool isIos = Application::Platform() == RuntimePlatform::IPhonePlayer;
    // The receiver is registered before Init, so that an answer finds it in place however soon it
    // comes. StartUp::Instance must be set by then.
    AIHelpService::RegisterInitializationReceiver(StartUp::Instance->Name());
    AIHelpService::Init(Application::SettingText("aiHelpAppKey"), Application::SettingText("aiHelpDomain"),
                        Application::SettingText(isIos ? "aiHelpAppIdIos" : "aiHelpAppId"));
}

void AIHelpTools::OnInitialization(const std::string& str) {
    QX_HOOK(AIHelpTools, OnInitialization, str);
    // The flag has to be set before the setters below run: they ask IsReady, and with the flag
    // still false they would store the value again instead of sending it.
    if (std::exchange(_inited, true))
        return;
    Console::Info(FixedText("[AIHelp] OnInitialization: {}"), str);
    // An empty field means that nothing was stored. After an early SetUserId("42"), this call
    // sends "42" to the service.
    if (!_userId.empty())
        SetUserId(_userId);
    if (!_userName.empty())
        SetUserName(_userName);
    if (!_serverId.empty())
        SetServerId(_serverId);
    if (AIHelpService::Exists())
        AIHelpService::SetGameName(Application::ProductName());
}

void AIHelpTools::SetUserId(const std::string& userId) {
    QX_HOOK(AIHelpTools, SetUserId, userId);
    // Before readiness the last value wins: "7" and then "8" leaves only "8" to replay. Afterwards
    // values go straight through and the field is left as it was.
    if (IsReady())
        AIHelpService::SetUserId(userId);
    else
        _userId = userId;
}

void AIHelpTools::SetUserName(const std::string& name) {
    QX_HOOK(AIHelpTools, SetUserName, name);
    if (IsReady())
        AIHelpService::SetUserName(name);
    else
        _userName = name;
}

void AIHelpTools::SetServerId(const std::string& serverId) {
    QX_HOOK(AIHelpTools, SetServerId, serverId);
    if (IsReady())
        AIHelpService::SetServerId(serverId);
    else
        _serverId = serverId;
}

void AIHelpTools::SetSDKLanguage(const std::string& language) {
    QX_HOOK(AIHelpTools, SetSDKLanguage, language);
    // Needs the service but not its ready message, so a language can be set early. Without a
    // service the call is dropped, not stored as the identity is.
    if (AIHelpService::Exists())
        AIHelpService::SetSDKLanguage(language);
}

void AIHelpTools::ShowElva(const std::string& playerName, const std::string& playerUid, const std::string& serverId,
                           const std::string& showConversationFlag, const std::string& configJson) {
    QX_HOOK(AIHelpTools, ShowElva, playerName, playerUid, serverId, showConversationFlag, configJson);
    // The identity shown comes from the arguments, not from the stored fields. A configJson that
    // can't be used still opens the screen, just without settings.
    if (IsReady())
        AIHelpService::ShowElva({playerName, playerUid, serverId, showConversationFlag},
                                Analytics::JsonToDict(configJson));
}

void AIHelpTools::ShowElvaOP(const std::string& playerName, const std::string& playerUid, const std::string& serverId,
                             const std::string& showConversationFlag, const std::string& configJson, int tabIndex) {
    QX_HOOK(AIHelpTools, ShowElvaOP, playerName, playerUid, serverId, showConversationFlag, configJson, tabIndex);
    if (!IsReady())
        return;
    // With tabIndex 2, the text "{}" gives an empty dictionary and tab 2, while "[]" leaves tabbed
    // empty; the service is called in both cases.
    std::optional<AIHelpService::TabbedConfig> tabbed;
    if (const auto config = Analytics::JsonToDict(configJson))
        tabbed = {*config, tabIndex};
    AIHelpService::ShowElvaOP({playerName, playerUid, serverId, showConversationFlag}, tabbed);
}

void AIHelpTools::ShowConversation(const std::string& uid, const std::string& serverId, const std::string& configJson) {
    QX_HOOK(AIHelpTools, ShowConversation, uid, serverId, configJson);
    if (IsReady())
        AIHelpService::ShowConversation(uid, serverId, Analytics::JsonToDict(configJson));
}

void AIHelpTools::ShowFAQs(const std::string& configJson) {
    QX_HOOK(AIHelpTools, ShowFAQs, configJson);
    if (IsReady())
        AIHelpService::ShowFAQs(Analytics::JsonToDict(configJson));
}

void AIHelpTools::ShowSingleFAQ(const std::string& faqId, const std::string& configJson) {
    QX_HOOK(AIHelpTools, ShowSingleFAQ, faqId, configJson);
    if (IsReady())
        AIHelpService::ShowSingleFAQ(faqId, Analytics::JsonToDict(configJson));
}

void AIHelpTools::ShowFAQSection(const std::string& faqId, const std::string& configJson) {
    QX_HOOK(AIHelpTools, ShowFAQSection, faqId, configJson);
    if (IsReady())
        AIHelpService::ShowFAQSection(faqId, Analytics::JsonToDict(configJson));
}

// Init and the identity setters are missing from this list because scripts reach them through the
// registration of IAnalytics.
QX_CLASS(AIHelpTools, "qx.AIHelpTools", AnalyticsBackEnd) {
    c.Property<&AIHelpTools::instance>("instance");
    c.Method<&AIHelpTools::OnInitialization>("OnInitialization");
    c.Method<&AIHelpTools::SetSDKLanguage>("SetSDKLanguage");
    c.Method<&AIHelpTools::ShowElva>("ShowElva");
    c.Method<&AIHelpTools::ShowConversation>("ShowConversation");
    c.Method<&AIHelpTools::ShowElvaOP>("ShowElvaOP");
    c.Method<&AIHelpTools::ShowFAQs>("ShowFAQs");
    c.Method<&AIHelpTools::ShowSingleFAQ>("ShowSingleFAQ");
    c.Method<&AIHelpTools::ShowFAQSection>("ShowFAQSection");
}

} // namespace qx
