/*
 * Declares the static calls that configure the attribution SDK, tell it the customer and send it
 * events.
 */
#pragma once

#include <map>
#include <string>

namespace qx {

/// The attribution service's SDK.
class AppsFlyer {
public:
    using Values = std::map<std::string, std::string>;

    static void setAppsFlyerKey(const std::string& devKey);
    static void setIsDebug(bool isDebug);
    static void setAppID(const std::string& appId);
    static void init(const std::string& devKey, const std::string& callbackObject);
    static void setCustomerUserID(const std::string& id);
    // Values holds text under unique names, so a number must be turned into text before it goes
    // in.
    static void trackRichEvent(const std::string& eventName, const Values& values);
    static void updateServerUninstallToken(const std::string& token);
};

} // namespace qx
