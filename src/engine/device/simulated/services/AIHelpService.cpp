/*
 * Simulates the help desk by logging what the game asks of it; no window opens. Nearly all methods
 * pass through the local Call, which puts the optional config behind the other arguments. Init is
 * the exception: it asks the simulated user and, once answered, sends a message to the registered
 * scene object. The receiver's name and the flag behind Exists are the state kept between calls.
 */
#include "engine/device/services/AIHelpService.h"

#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedUser.h"
#include "engine/scene/SceneObject.h"

namespace qx {
namespace {

std::string s_Receiver;
bool s_Exists = false;

// Without a config the list simply ends earlier: ShowFAQs logs no argument or one.
void Call(std::string_view call, Value::List args, const AIHelpService::Config& config = {}) {
    if (config)
        args.emplace_back(*config);
    SimulatedDevice::Call("aihelp", call, std::move(args));
}

// The order counts, because the log has positions and no names.
Value::List Texts(const AIHelpService::Player& player) {
    return {player.name, player.uid, player.serverId, player.showConversationFlag};
}

} // namespace

void AIHelpService::RegisterInitializationReceiver(const std::string& objectName) {
    Call("RegisterInitializationReceiver", {objectName});
    s_Receiver = objectName;
}

void AIHelpService::Init(const std::string& appKey, const std::string& domain, const std::string& appId) {
    // Set before the answer comes, so Exists is already true while the ready message is still
    // outstanding.
    s_Exists = true;
    // The receiver is read when the answer arrives, so one registered after Init but before that
    // still gets the message.
    SimulatedUser::Ask("aihelp", "Init", {appKey, domain, appId},
                       [](const Value&) { SceneObject::SendMessage(s_Receiver, "OnAIHelpInitialized", "ready"); });
}

bool AIHelpService::Exists() {
    return s_Exists;
}

void AIHelpService::SetUserId(const std::string& userId) {
    Call("SetUserId", {userId});
}

void AIHelpService::SetUserName(const std::string& name) {
    Call("SetUserName", {name});
}

void AIHelpService::SetServerId(const std::string& serverId) {
    Call("SetServerId", {serverId});
}

void AIHelpService::SetGameName(const std::string& name) {
    Call("SetGameName", {name});
}

void AIHelpService::SetSDKLanguage(const std::string& language) {
    Call("SetSDKLanguage", {language});
}

void AIHelpService::ShowElva(const Player& player, const Config& config) {
    Call("ShowElva", Texts(player), config);
}

void AIHelpService::ShowElvaOP(const Player& player, const std::optional<TabbedConfig>& tabbed) {
    Value::List args = Texts(player);
    // Tabs add two arguments behind the player's four, so the call is logged with four or six.
    if (tabbed)
        args.insert(args.end(), {Value(tabbed->config), Value(tabbed->defaultTabIndex)});
    Call("ShowElvaOP", std::move(args));
}

void AIHelpService::ShowConversation(const std::string& uid, const std::string& serverId, const Config& config) {
    Call("ShowConversation", {uid, serverId}, config);
}

void AIHelpService::ShowFAQs(const Config& config) {
    Call("ShowFAQs", {}, config);
}

void AIHelpService::ShowSingleFAQ(const std::string& faqId, const Config& config) {
    Call("ShowSingleFAQ", {faqId}, config);
}

void AIHelpService::ShowFAQSection(const std::string& publishedId, const Config& config) {
    Call("ShowFAQSection", {publishedId}, config);
}

} // namespace qx
