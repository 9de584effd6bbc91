#pragma once

#include "analytics/AnalyticsBackEnd.h"
#include "analytics/backends/WaitingEvents.h"

namespace qx {

/// The social network's app events. Events wait until the SDK is initialised; levels and purchases go out at once.
class Facebook final : public AnalyticsBackEnd {
public:
    static Facebook& instance() { return s_Instance.Get(); }

    void InitLate() override;
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const EventData& data) override;
    void EventLevel(int level, const EventData& param) override;
    void EventPurchase(float amount, const std::string& currency, const EventData& param) override;

private:
    void OnFacebookInited();

    std::optional<AnalyticsClient> m_Facebook;
    WaitingEvents m_FacebookEvents;

    static inline Sole<Facebook> s_Instance;
};

} // namespace qx
