/*
 * Holds the settings for activating the SDK, along with the flags that stop a second activation
 * and repeated pause changes.
 */
#pragma once

#include "analytics/AnalyticsBackEnd.h"
#include "engine/core/Application.h"

namespace qx {

// A declaration is enough, as this header only names a reference to the type.
class AppMetricaSdk;

/// App analytics, on the channel CafeBazaar only.
class AppMetrica final : public AnalyticsBackEnd {
public:
    static AppMetrica& instance() { return s_Instance.Get(); }

    void InitPre() override;
    void Init() override;
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const EventData& data) override;
    void EventLevel(int level, const EventData& param) override;
    void EventPurchase(float amount, const std::string& currency, const EventData& param) override;
    void OnPause(bool pauseStatus) override;

    // Changes to these settings must come before InitPre, which reads them once.
    std::string ApiKey = Application::SettingText("appMetricaApiKey");
    std::uint32_t SessionTimeoutSec = 10;
    bool LocationTracking = true;
    bool Logs = true;
    bool HandleFirstActivationAsUpdate = false;
    bool StatisticsSending = true;

private:
    /// Made at the first call, from any thread.
    static AppMetricaSdk& Metrica();

    // Shared by the whole class, unlike the pause state below, which belongs to the object.
    static inline bool _isInitialized = false;
    bool _actualPauseStatus = false;

    static inline Sole<AppMetrica> s_Instance;
};

} // namespace qx
