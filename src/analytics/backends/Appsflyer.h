#pragma once

#include "analytics/AnalyticsBackEnd.h"

namespace qx {

/// Install attribution. Its SDK starts when the device id is known, and takes events before that too.
class Appsflyer final : public AnalyticsBackEnd {
public:
    static Appsflyer& instance() { return s_Instance.Get(); }

    void SetDeviceId(const std::string& deviceId) override;
    void SetCustomerUserID(const std::string& deviceId);

    /// These four are dropped while Analytics::IgnoreAppsflyerEvent is set.
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const EventData& data) override;
    void EventLevel(int level, const EventData& param) override;
    void EventPurchase(float amount, const std::string& currency, const EventData& param) override;

    void EventOnce(const std::string& eventName) override;
    void EventOnce(const std::string& eventName, const EventData& data) override;

private:
    /// The SDK knows the app by `packageName`; `appId` is not used.
    void _Init(const std::string& devKey, const std::string& appId, const std::string& packageName,
               const std::string& callbackObj, bool debug);

    bool m_IsInit = false;

    static inline Sole<Appsflyer> s_Instance;
};

} // namespace qx
