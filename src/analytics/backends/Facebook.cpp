/*
 * Sends events to the Facebook SDK and holds the general ones back until it is ready. InitLate
 * leads to OnFacebookInited, at once or through the SDK's callback, and that creates the client.
 * Whether `m_Facebook` is set then decides between sending and queueing.
 */
#include "analytics/backends/Facebook.h"

#include "analytics/Analytics.h"
#include "engine/device/services/FacebookSdk.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void Facebook::InitLate() {
    QX_HOOK(Facebook, InitLate);
    // An SDK that is already initialised needs no callback. Otherwise the lambda's shared pointer
    // keeps this object alive until the callback has run.
    if (FB::IsInitialized())
        OnFacebookInited();
    else
        FB::Init([self = SharedFrom(this)] { self->OnFacebookInited(); });
}

void Facebook::OnFacebookInited() {
    QX_HOOK(Facebook, OnFacebookInited);
    // The client must exist before the replay, which calls Event on this object: without it each
    // event would land in the queue again.
    m_Facebook.emplace(AnalyticsClient::Service::Facebook);
    m_FacebookEvents.Replay(*this);
}

void Facebook::Event(const std::string& eventName) {
    QX_HOOK(Facebook, Event, eventName);
    if (m_Facebook)
        m_Facebook->Event(eventName);
    else
        m_FacebookEvents.Add(eventName);
}

void Facebook::Event(const std::string& eventName, const EventData& data) {
    QX_HOOK(Facebook, Event, eventName, data);
    if (m_Facebook)
        m_Facebook->Event(eventName, data);
    else
        m_FacebookEvents.Add(eventName, data);
}

void Facebook::EventLevel(int level, const EventData& param) {
    QX_HOOK(Facebook, EventLevel, level, param);
    // The limit itself is held back: with 10, level 10 is not sent and level 11 is.
    if (level > Analytics::IgnoreLevelToFacebook)
        FB::LogAppEvent("fb_mobile_level_achieved", std::nullopt, Value::Dict{{"fb_level", std::to_string(level)}});
}

void Facebook::EventPurchase(float amount, const std::string& currency, const EventData& param) {
    QX_HOOK(Facebook, EventPurchase, amount, currency, param);
    FB::LogPurchase(amount, currency, param);
}

QX_CLASS(Facebook, "qx.Facebook", AnalyticsBackEnd) {
    c.Property<&Facebook::instance>("instance");
}

} // namespace qx
