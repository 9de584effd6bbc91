/*
 * Declares the calls that start the social SDK, log app events and purchases, and share a link,
 * with outcomes handed to callbacks.
 */
#pragma once

#include "engine/device/services/AnalyticsClient.h"

namespace qx {

/// The social network's SDK. It answers on the main thread.
class FB {
public:
    struct Link {
        std::optional<std::string> contentURL;
        std::string contentTitle, contentDescription;
        std::optional<std::string> photoURL;
    };
    struct ShareResult {
        bool cancelled;
        std::string error, postId;
    };

    static bool IsInitialized();
    static void Init(const std::function<void()>& onInitComplete);

    // An empty `valueToSum` means that the event carries no value, which is not the same as 0.
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventData& parameters);
    static void LogPurchase(float amount, const std::string& currency, const EventData& parameters);

    static void ShareLink(const Link& link, const std::function<void(const ShareResult&)>& callback);
};

} // namespace qx
