/*
 * Forwards analytics calls to a single AppMetricaSdk object. InitPre activates it with the public
 * settings, Init resumes the session, and OnPause then pauses or resumes it as the state changes.
 */
#include "analytics/backends/AppMetrica.h"

#include "engine/core/FixedText.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/services/AppMetricaSdk.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/Log.h"

namespace qx {

AppMetricaSdk& AppMetrica::Metrica() {
    // Platforms other than Android get a plain AppMetricaSdk, so callers need no platform check.
    static const auto _metrica = Application::Platform() == RuntimePlatform::Android
                                     ? AppMetricaSdk::ForAndroid()
                                     : std::make_unique<AppMetricaSdk>();
    return *_metrica;
}

void AppMetrica::InitPre() {
    QX_HOOK(AppMetrica, InitPre);
    // A second call leaves before it can start the location service or activate again.
    if (std::exchange(_isInitialized, true))
        return;
    if (LocationTracking)
        DeviceInfo::StartLocationService();
    // The settings are copied here, so later changes to the fields don't reach this activation.
    Metrica().ActivateWithConfiguration({.ApiKey = ApiKey,
                                         .SessionTimeout = SessionTimeoutSec,
                                         .Logs = Logs,
                                         .HandleFirstActivationAsUpdate = HandleFirstActivationAsUpdate,
                                         .StatisticsSending = StatisticsSending,
                                         .LocationTracking = LocationTracking});
}

void AppMetrica::Init() {
    QX_HOOK(AppMetrica, Init);
    Metrica().ResumeSession();
}

void AppMetrica::Event(const std::string& eventName) {
    QX_HOOK(AppMetrica, Event, eventName);
    Metrica().ReportEvent(eventName);
}

void AppMetrica::Event(const std::string& eventName, const EventData& data) {
    QX_HOOK(AppMetrica, Event, eventName, data);
    Metrica().ReportEvent(eventName, data);
}

void AppMetrica::EventLevel(int level, const EventData& param) {
    QX_HOOK(AppMetrica, EventLevel, level, param);
    // The level becomes part of the name, as in "player_level_12" for 12, and param is not sent.
    Event(fmt::format("player_level_{}", level));
}

void AppMetrica::EventPurchase(float amount, const std::string& currency, const EventData& param) {
    QX_HOOK(AppMetrica, EventPurchase, amount, currency, param);
    Log::InfoFormat(FixedText("[Channel] EventPurchase : {0} {1}"), {amount, currency});
    // Only amount and currency go out; param is unused.
    Metrica().ReportRevenue({amount, currency});
}

void AppMetrica::OnPause(bool pauseStatus) {
    QX_HOOK(AppMetrica, OnPause, pauseStatus);
    // Repeats are ignored: true, true, false gives one pause and one resume. A first false does
    // nothing, since the state starts as not paused.
    if (std::exchange(_actualPauseStatus, pauseStatus) == pauseStatus)
        return;
    if (pauseStatus)
        Metrica().PauseSession();
    else
        Metrica().ResumeSession();
}

QX_CLASS(AppMetrica, "qx.AppMetrica", AnalyticsBackEnd) {}

} // namespace qx
