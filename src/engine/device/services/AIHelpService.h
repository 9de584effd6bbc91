#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace qx {

/// The customer-support service's SDK.
class AIHelpService {
public:
    using Config = std::optional<Value::Dict>;

    struct Player {
        std::string name, uid, serverId, showConversationFlag;
    };
    struct TabbedConfig {
        Value::Dict config;
        int defaultTabIndex;
    };

    /// Names the scene object that is sent the message "OnAIHelpInitialized" when the SDK is ready.
    static void RegisterInitializationReceiver(const std::string& objectName);
    static void Init(const std::string& appKey, const std::string& domain, const std::string& appId);

    /// Whether Init has made the SDK's object, on which all of the following work.
    static bool Exists();

    static void SetUserId(const std::string& userId);
    static void SetUserName(const std::string& name);
    static void SetServerId(const std::string& serverId);
    static void SetGameName(const std::string& name);
    static void SetSDKLanguage(const std::string& language);

    static void ShowElva(const Player& player, const Config& config);
    static void ShowElvaOP(const Player& player, const std::optional<TabbedConfig>& tabbed);
    static void ShowConversation(const std::string& uid, const std::string& serverId, const Config& config);
    static void ShowFAQs(const Config& config);
    static void ShowSingleFAQ(const std::string& faqId, const Config& config);
    static void ShowFAQSection(const std::string& publishedId, const Config& config);
};

} // namespace qx
