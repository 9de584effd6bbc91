#pragma once

#include "engine/device/services/AnalyticsClient.h"

namespace qx {

/// A back-end of the analytics facade. Main thread only.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// The three start stages.
    virtual void InitPre() = 0;
    virtual void Init() = 0;
    virtual void InitLate() = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetDeviceId(const std::string& deviceId) = 0;
    virtual void SetUserName(const std::string& name) = 0;
    virtual void SetServerId(const std::string& serverId) = 0;

    virtual void Event(const std::string& eventName) = 0;
    virtual void Event(const std::string& eventName, const EventData& data) = 0;

    /// An event that is meant for this back-end alone.
    virtual void EventOnce(const std::string& eventName) = 0;
    virtual void EventOnce(const std::string& eventName, const EventData& data) = 0;

    virtual void EventLevel(int level, const EventData& param) = 0;
    virtual void EventPurchase(float amount, const std::string& currency, const EventData& param) = 0;

    virtual void OnPause(bool pauseStatus) = 0;
};

} // namespace qx
