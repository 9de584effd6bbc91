#pragma once

#include "engine/core/Value.h"

#include <map>

/// The analytics-and-push service's SDK.
namespace qx {

class FirebaseApp {
public:
    /// The status of a successful check; any other names what is wrong.
    static constexpr std::string_view AVAILABLE = "Available";

    /// Answers on another thread.
    static void CheckAndFixDependenciesAsync(const std::function<void(const std::string& status)>& callback);

    /// Only once the dependencies are available.
    static FirebaseApp& DefaultInstance();
};

class FirebaseAnalytics {
public:
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventEcommercePurchase = "ecommerce_purchase";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";

    static void LogEvent(const std::string& name, const Value::Dict& parameters);
};

/// A push message.
class FirebaseMessage final : public Object {
public:
    std::string MessageId, From, Title, Body;
    std::map<std::string, std::string> Data;
    bool NotificationOpened = false; ///< The user opened the app by tapping it.
};

/// Handlers stay for the process and run on the main thread.
class FirebaseMessaging {
public:
    static void SubscribeToMessages(const std::function<void(const std::shared_ptr<FirebaseMessage>&)>& handler);
    static void SubscribeToTokens(const std::function<void(const std::string& token)>& handler);
};

} // namespace qx
