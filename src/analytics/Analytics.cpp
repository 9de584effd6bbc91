/*
 * Spreads analytics calls over the back-ends in s_Analytics, which InitPre and Init fill before
 * they pass their own stage on. A back-end that joins in Init therefore gets no InitPre from here.
 * Events from scripts have their table converted once, and all listed back-ends share the result.
 * EventOnce and GetDeviceId go past the list. The stages must run once and in order, as a repeated
 * stage would list its back-ends twice and double their events.
 */
#include "analytics/Analytics.h"

#include "analytics/AIHelpTools.h"
#include "analytics/EventValues.h"
#include "analytics/backends/AppMetrica.h"
#include "analytics/backends/Appsflyer.h"
#include "analytics/backends/Bugly.h"
#include "analytics/backends/Facebook.h"
#include "analytics/backends/Firebase.h"
#include "analytics/bi/VEMOBI.h"
#include "billing/SDKUtility.h"
#include "engine/core/FixedText.h"
#include "engine/core/Json.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "platform/identity/DeviceId.h"

namespace qx {

// Calls one IAnalytics method on each listed back-end; the method is virtual, so the back-end's
// override runs. The count is taken before the loop: if a list of 3 grows to 6 during a round,
// only the first 3 get this call. Arguments are passed as const references, so no back-end can use
// them up for the next.
template <class Operation, class... Args>
void Analytics::FanOut(Operation operation, const Args&... args) {
    // By position: a hot fix may run a start stage, and so lengthen the list, from inside a back-end.
    for (std::size_t i = 0, count = s_Analytics.size(); i < count; ++i)
        (s_Analytics[i]->*operation)(args...);
}

void Analytics::InitPre() {
    QX_HOOK_STATIC(Analytics, InitPre);
    // Bugly joins first and so gets each fanned-out call before the others.
    s_Analytics.insert(s_Analytics.end(), {&Bugly::instance(), &VEMOBI::instance()});
    if (SDKUtility::GetRunningChannelType() == ChannelType::CafeBazaar)
        s_Analytics.push_back(&AppMetrica::instance());
    FanOut(&IAnalytics::InitPre);
}

void Analytics::Init() {
    QX_HOOK_STATIC(Analytics, Init);
    try {
        // The channel decides the length of the list: after this stage HuaweiPlay has 5 back-ends,
        // CafeBazaar 7 and other channels 6.
        if (SDKUtility::GetRunningChannelType() != ChannelType::HuaweiPlay)
            s_Analytics.push_back(&Firebase::instance());
        s_Analytics.insert(s_Analytics.end(),
                           {&Appsflyer::instance(), &Facebook::instance(), &AIHelpTools::instance()});
        // Covers the whole list, so those that joined in InitPre get their Init here too.
        FanOut(&IAnalytics::Init);
    } catch (const std::exception& error) {
        // Back-ends after the one that threw have missed Init, yet they stay listed and get later
        // calls.
        Console::Error(FixedText("[analytics] Init error. {}"), error.what());
    }
}

void Analytics::InitLate() {
    QX_HOOK_STATIC(Analytics, InitLate);
    try {
        FanOut(&IAnalytics::InitLate);
        // The id may come after InitLate has returned. The catch below covers the callback only if
        // Get runs it before returning.
        DeviceId::instance().Get([](const std::string& id) {
            Console::Info("deviceId: {}", id);
            FanOut(&IAnalytics::SetDeviceId, id);
        });
    } catch (const std::exception& error) {
        Console::Error(FixedText("[analytics] InitLate error. {}"), error.what());
    }
}

void Analytics::SetUserId(const std::string& userId) {
    QX_HOOK_STATIC(Analytics, SetUserId, userId);
    FanOut(&IAnalytics::SetUserId, userId);
}

void Analytics::SetUserName(const std::string& name) {
    QX_HOOK_STATIC(Analytics, SetUserName, name);
    FanOut(&IAnalytics::SetUserName, name);
}

void Analytics::SetServerId(const std::string& serverId) {
    QX_HOOK_STATIC(Analytics, SetServerId, serverId);
    FanOut(&IAnalytics::SetServerId, serverId);
}

void Analytics::Event(const std::string& eventName) {
    QX_HOOK_STATIC(Analytics, Event, eventName);
    // Event is overloaded, so its bare address would not tell FanOut which one is meant; Pick
    // selects it by parameter types.
    FanOut(Pick<const std::string&>(&IAnalytics::Event), eventName);
}

void Analytics::Event(const std::string& eventName, const LuaTable& param) {
    QX_HOOK_STATIC(Analytics, Event, eventName, param);
    // The converted table is a temporary that lives until FanOut returns, long enough for each
    // back-end to read it by reference. A nil table still takes the overload with data, with an
    // empty optional.
    FanOut(Pick<const std::string&, const EventData&>(&IAnalytics::Event), eventName, ToEventData(param));
}

void Analytics::EventLevel(int level, const LuaTable& param) {
    QX_HOOK_STATIC(Analytics, EventLevel, level, param);
    FanOut(&IAnalytics::EventLevel, level, ToEventData(param));
}

void Analytics::EventPurchase(float amount, const std::string& currency, const LuaTable& param) {
    QX_HOOK_STATIC(Analytics, EventPurchase, amount, currency, param);
    FanOut(&IAnalytics::EventPurchase, amount, currency, ToEventData(param));
}

void Analytics::EventOnce(IAnalytics* analytics, const std::string& eventName) {
    QX_HOOK_STATIC(Analytics, EventOnce, analytics, eventName);
    if (analytics)
        analytics->EventOnce(eventName);
}

void Analytics::EventOnce(IAnalytics* analytics, const std::string& eventName, const LuaTable& param) {
    QX_HOOK_STATIC(Analytics, EventOnce, analytics, eventName, param);
    // The conversion comes before the null check, so an error in it surfaces whether or not there
    // is a back-end.
    const EventData data = ToEventData(param);
    if (analytics)
        analytics->EventOnce(eventName, data);
}

void Analytics::OnPause(bool pauseStatus) {
    QX_HOOK_STATIC(Analytics, OnPause, pauseStatus);
    FanOut(&IAnalytics::OnPause, pauseStatus);
}

void Analytics::GetDeviceId(const std::function<void(const std::string& id)>& callback) {
    QX_HOOK_STATIC(Analytics, GetDeviceId, callback);
    DeviceId::instance().Get(callback);
}

void Analytics::CrashTest() {
    QX_HOOK_STATIC(Analytics, CrashTest);
    throw Error(FixedText("CrashTest"));
}

std::optional<Value::Dict> Analytics::JsonToDict(const std::string& configJson) {
    QX_HOOK_STATIC(Analytics, JsonToDict, configJson);
    const std::optional<Value> config = Json::TryParse(configJson);
    // Two different failures give the same empty result: text that doesn't parse, and valid JSON
    // of another kind. {"a":1} yields a dictionary, [1] does not.
    return config && config->IsDict() ? std::optional(config->AsDict()) : std::nullopt;
}

QX_CLASS(Analytics, "qx.Analytics") {
    c.Static<&Analytics::InitPre>("InitPre");
    c.Static<&Analytics::Init>("Init");
    c.Static<&Analytics::InitLate>("InitLate");
    c.Static<&Analytics::SetUserId>("SetUserId");
    c.Static<&Analytics::SetUserName>("SetUserName");
    c.Static<&Analytics::SetServerId>("SetServerId");
    // Lambdas stand in for the overloaded names here. They also take the name as an optional, so
    // that Named can refuse nil before any back-end hears of the event.
    c.Static("Event", [](const EventName& name) { Analytics::Event(Named(name)); });
    c.Static("Event", [](const EventName& name, const LuaTable& param) { Analytics::Event(Named(name), param); });
    c.Static<&Analytics::EventLevel>("EventLevel");
    c.Static<&Analytics::EventPurchase>("EventPurchase");
    c.Static("EventOnce",
             [](IAnalytics* analytics, const EventName& name) { Analytics::EventOnce(analytics, Named(name)); });
    c.Static("EventOnce", [](IAnalytics* analytics, const EventName& name, const LuaTable& param) {
        Analytics::EventOnce(analytics, Named(name), param);
    });
    c.Static<&Analytics::OnPause>("OnPause");
    c.Static<&Analytics::GetDeviceId>("GetDeviceId");
    c.Static<&Analytics::CrashTest>("CrashTest");
    c.Static<&Analytics::JsonToDict>("JsonToDict");
    c.Field<&Analytics::IgnoreLevelToFacebook>("IgnoreLevelToFacebook");
    c.Field<&Analytics::IgnoreAppsflyerEvent>("IgnoreAppsflyerEvent");
}

} // namespace qx
