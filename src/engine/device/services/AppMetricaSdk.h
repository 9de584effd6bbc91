#pragma once

#include "engine/device/services/AnalyticsClient.h"

namespace qx {

/// The app-analytics service's SDK. It exists for Android only; this base, which ignores every call, serves elsewhere.
class AppMetricaSdk {
public:
    struct Configuration {
        std::string ApiKey;
        std::uint32_t SessionTimeout; ///< In seconds.
        bool Logs, HandleFirstActivationAsUpdate, StatisticsSending, LocationTracking;
    };
    struct Revenue {
        double price;
        std::string currency;
    };

    static std::unique_ptr<AppMetricaSdk> ForAndroid();

    virtual ~AppMetricaSdk() = default;

    virtual void ActivateWithConfiguration(const Configuration&) {}
    virtual void ResumeSession() {}
    virtual void PauseSession() {}
    virtual void ReportEvent(const std::string& /*eventName*/) {}
    virtual void ReportEvent(const std::string& /*eventName*/, const EventData&) {}
    virtual void ReportRevenue(const Revenue&) {}
};

} // namespace qx
