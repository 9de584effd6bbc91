/*
 * Passes game events and the user's identity to the AppsFlyer SDK. The device id drives the start:
 * it is handed over as the customer user id, then the SDK is configured and started once. Events
 * all end in one helper that turns their values into texts. General events, levels and purchases
 * first look at a switch in Analytics; the EventOnce pair does not. Nothing is queued here, so an
 * event before the start goes straight to the SDK.
 */
#include "analytics/backends/Appsflyer.h"

#include "analytics/Analytics.h"
#include "analytics/AnalyticsConst.h"
#include "analytics/EventValues.h"
#include "engine/device/services/AppsFlyerSdk.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

/// The SDK takes texts only. An entry of `data` replaces a value of the same key.
void Track(const std::string& eventName, const EventData& data = {}, AppsFlyer::Values values = {}) {
    // Without `data` just the preset values are sent. The presets go in first, so a `param` with
    // its own "af_level" wins over the level given to EventLevel.
    if (data)
        for (const auto& [key, value] : *data)
            values[key] = ToCultureText(value);
    AppsFlyer::trackRichEvent(eventName, values);
}

} // namespace

void Appsflyer::SetDeviceId(const std::string& deviceId) {
    QX_HOOK(Appsflyer, SetDeviceId, deviceId);
    // Before _Init, so that the id is already in place when the SDK starts.
    SetCustomerUserID(deviceId);
    _Init(AnalyticsConst::APPFLYERS_DEV_KEY_KEY(), "", AnalyticsConst::APPFLYERS_PACKAGE_NAME,
          AnalyticsConst::APPFLYERS_CALLBACK_OBJ, AnalyticsConst::APPFLYERS_DEBUG);
}

void Appsflyer::SetCustomerUserID(const std::string& deviceId) {
    QX_HOOK(Appsflyer, SetCustomerUserID, deviceId);
    AppsFlyer::setCustomerUserID(deviceId);
}

void Appsflyer::_Init(const std::string& devKey, const std::string& appId, const std::string& packageName,
                      const std::string& callbackObj, bool debug) {
    QX_HOOK(Appsflyer, _Init, devKey, appId, packageName, callbackObj, debug);
    // The exchange sets the flag and gives its old value, so the first call alone gets past it. A
    // second device id still changes the customer user id, but starts nothing again.
    if (std::exchange(m_IsInit, true))
        return;
    // Settings first, start last: init runs with the key, the debug flag and the package name
    // already set.
    AppsFlyer::setAppsFlyerKey(devKey);
    AppsFlyer::setIsDebug(debug);
    AppsFlyer::setAppID(packageName);
    AppsFlyer::init(devKey, callbackObj);
}

void Appsflyer::Event(const std::string& eventName) {
    QX_HOOK(Appsflyer, Event, eventName);
    if (!Analytics::IgnoreAppsflyerEvent)
        Track(eventName);
}

void Appsflyer::Event(const std::string& eventName, const EventData& data) {
    QX_HOOK(Appsflyer, Event, eventName, data);
    if (!Analytics::IgnoreAppsflyerEvent)
        Track(eventName, data);
}

void Appsflyer::EventLevel(int level, const EventData& param) {
    QX_HOOK(Appsflyer, EventLevel, level, param);
    if (!Analytics::IgnoreAppsflyerEvent)
        Track("af_level_achieved", param, {{"af_level", std::to_string(level)}});
}

void Appsflyer::EventPurchase(float amount, const std::string& currency, const EventData& param) {
    QX_HOOK(Appsflyer, EventPurchase, amount, currency, param);
    // One call stands for one purchase, hence the fixed quantity.
    if (!Analytics::IgnoreAppsflyerEvent)
        Track("af_purchase", param,
              {{"af_currency", currency}, {"af_revenue", ToCultureText(amount)}, {"af_quantity", "1"}});
}

void Appsflyer::EventOnce(const std::string& eventName) {
    QX_HOOK(Appsflyer, EventOnce, eventName);
    // No list of sent names is kept here: a second call with the same name reaches the SDK again.
    Track(eventName);
}

void Appsflyer::EventOnce(const std::string& eventName, const EventData& data) {
    QX_HOOK(Appsflyer, EventOnce, eventName, data);
    Track(eventName, data);
}

QX_CLASS(Appsflyer, "qx.Appsflyer", AnalyticsBackEnd) {
    c.Property<&Appsflyer::instance>("instance");
    c.Method<&Appsflyer::SetCustomerUserID>("SetCustomerUserID");
}

} // namespace qx
