/*
 * Connects analytics and push messages to Firebase. Init has the SDK check its dependencies; the
 * answer is taken to the main thread, where success creates the client and replays the events
 * queued so far. The push side is static and does not depend on that check: a setter stores a
 * listener and subscribes when needed, and the SDK's callbacks forward to the listener stored at
 * that moment.
 */
#include "analytics/backends/Firebase.h"

#include "engine/core/FixedText.h"
#include "engine/device/services/AppsFlyerSdk.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "startup/StartUp.h"

namespace qx {

void Firebase::Init() {
    QX_HOOK(Firebase, Init);
    // The answer may come on another thread, while the client and the queue have no lock, so the
    // handling is posted to the main thread. Both lambdas hold `self`, which keeps the object
    // alive over the two hops.
    FirebaseApp::CheckAndFixDependenciesAsync([self = SharedFrom(this)](const std::string& status) {
        StartUp::ExecuteInMainThread([self, status] { self->OnDependenciesChecked(status); });
    });
}

void Firebase::OnDependenciesChecked(const std::string& status) {
    QX_HOOK(Firebase, OnDependenciesChecked, status);
    // On any other status the client stays unset, so later events go on being queued.
    if (status != FirebaseApp::AVAILABLE)
        return Console::Error(FixedText("Could not resolve all Firebase dependencies: {}"), status);
    m_FirebaseApp = &FirebaseApp::DefaultInstance();
    // Before the replay, because the replayed events come back through Event and would be queued
    // again without a client.
    m_Firebase.emplace(AnalyticsClient::Service::Firebase);
    m_FirebaseEvents.Replay(*this);
}

void Firebase::SetUserId(const std::string& userId) {
    QX_HOOK(Firebase, SetUserId, userId);
    if (m_Firebase)
        m_Firebase->SetUserId(userId);
}

void Firebase::Event(const std::string& eventName) {
    QX_HOOK(Firebase, Event, eventName);
    if (m_Firebase)
        m_Firebase->Event(eventName);
    else
        m_FirebaseEvents.Add(eventName);
}

void Firebase::Event(const std::string& eventName, const EventData& data) {
    QX_HOOK(Firebase, Event, eventName, data);
    if (m_Firebase)
        m_Firebase->Event(eventName, data);
    else
        m_FirebaseEvents.Add(eventName, data);
}

void Firebase::EventLevel(int level, const EventData& param) {
    QX_HOOK(Firebase, EventLevel, level, param);
    FirebaseAnalytics::LogEvent(FirebaseAnalytics::EventLevelUp, {{FirebaseAnalytics::ParameterLevel, level}});
}

void Firebase::EventPurchase(float amount, const std::string& currency, const EventData& param) {
    QX_HOOK(Firebase, EventPurchase, amount, currency, param);
    // The amount goes out as a number, widened to double, not as text.
    FirebaseAnalytics::LogEvent(FirebaseAnalytics::EventEcommercePurchase,
                                {{FirebaseAnalytics::ParameterCurrency, currency},
                                 {FirebaseAnalytics::ParameterValue, static_cast<double>(amount)}});
}

void Firebase::SetMessageListener(const MessageListener& listener) {
    QX_HOOK_STATIC(Firebase, SetMessageListener, listener);
    // Stored before subscribing, so that a message delivered right then finds its listener.
    m_MessageListener = listener;
    // A null listener does not use up the flag. Once set, the flag stays: clearing the listener
    // and setting another does not subscribe twice, which would deliver each message twice.
    if (listener && !std::exchange(m_MessageListenerInit, true))
        FirebaseMessaging::SubscribeToMessages(OnMessageReceived);
}

void Firebase::SetTokenListener(const TokenListener& listener) {
    QX_HOOK_STATIC(Firebase, SetTokenListener, listener);
    m_TokenListener = listener;
    // Same rule as for messages, with a flag of its own, so either kind can be used without the
    // other.
    if (listener && !std::exchange(m_TokenListenerInit, true))
        FirebaseMessaging::SubscribeToTokens(OnTokenReceived);
}

void Firebase::OnMessageReceived(const std::shared_ptr<FirebaseMessage>& message) {
    QX_HOOK_STATIC(Firebase, OnMessageReceived, message);
    // Called through a copy, so a listener may replace or clear itself while it runs. When none is
    // set, the message is dropped.
    if (const MessageListener listener = m_MessageListener)
        listener(message);
}

void Firebase::OnTokenReceived(const std::string& token) {
    QX_HOOK_STATIC(Firebase, OnTokenReceived, token);
    try {
        if (const TokenListener listener = m_TokenListener)
            listener(token);
        // AppsFlyer gets the token for its uninstall tracking, also when no listener is set.
        AppsFlyer::updateServerUninstallToken(token);
    } catch (const std::exception& error) {
        // An exception from the listener ends here and does not travel into the SDK that made the
        // call.
        Console::Exception(error);
    }
}

QX_CLASS(Firebase, "qx.Firebase", AnalyticsBackEnd) {
    c.Property<&Firebase::instance>("instance");
    c.Property<&Firebase::messageListener, &Firebase::SetMessageListener>("messageListener");
    c.Property<&Firebase::tokenListener, &Firebase::SetTokenListener>("tokenListener");
}

} // namespace qx
