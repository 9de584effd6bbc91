#pragma once

#include "analytics/IAnalytics.h"
#include "engine/core/Sole.h"

namespace qx {

/// What a back-end does unless it says otherwise: EventOnce is an ordinary event, and all else is ignored.
class AnalyticsBackEnd : public Object, public IAnalytics {
public:
    void InitPre() override;
    void Init() override;
    void InitLate() override;
    void SetUserId(const std::string& userId) override;
    void SetDeviceId(const std::string& deviceId) override;
    void SetUserName(const std::string& name) override;
    void SetServerId(const std::string& serverId) override;
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const EventData& data) override;
    void EventOnce(const std::string& eventName) override;
    void EventOnce(const std::string& eventName, const EventData& data) override;
    void EventLevel(int level, const EventData& param) override;
    void EventPurchase(float amount, const std::string& currency, const EventData& param) override;
    void OnPause(bool pauseStatus) override;
};

} // namespace qx
