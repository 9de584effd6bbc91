/*
 * Supplies the default behaviour that back-ends inherit and registers the common interface for
 * scripts. A back-end overrides just the calls it cares about; the rest end here after the hook
 * line. EventOnce alone does more, passing its event to the back-end's own Event.
 */
#include "analytics/AnalyticsBackEnd.h"

#include "analytics/EventValues.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void AnalyticsBackEnd::InitPre() {
    QX_HOOK(AnalyticsBackEnd, InitPre);
}

void AnalyticsBackEnd::Init() {
    QX_HOOK(AnalyticsBackEnd, Init);
}

void AnalyticsBackEnd::InitLate() {
    QX_HOOK(AnalyticsBackEnd, InitLate);
}

void AnalyticsBackEnd::SetUserId(const std::string& userId) {
    QX_HOOK(AnalyticsBackEnd, SetUserId, userId);
}

void AnalyticsBackEnd::SetDeviceId(const std::string& deviceId) {
    QX_HOOK(AnalyticsBackEnd, SetDeviceId, deviceId);
}

void AnalyticsBackEnd::SetUserName(const std::string& name) {
    QX_HOOK(AnalyticsBackEnd, SetUserName, name);
}

void AnalyticsBackEnd::SetServerId(const std::string& serverId) {
    QX_HOOK(AnalyticsBackEnd, SetServerId, serverId);
}

void AnalyticsBackEnd::Event(const std::string& eventName) {
    QX_HOOK(AnalyticsBackEnd, Event, eventName);
}

void AnalyticsBackEnd::Event(const std::string& eventName, const EventData& data) {
    QX_HOOK(AnalyticsBackEnd, Event, eventName, data);
}

void AnalyticsBackEnd::EventOnce(const std::string& eventName) {
    QX_HOOK(AnalyticsBackEnd, EventOnce, eventName);
    // Event is virtual, so the derived class handles it: EventOnce("a") on AppMetrica ends in its
    // ReportEvent("a"). In a back-end that doesn't override Event, such as AIHelpTools, the event
    // ends in the empty default.
    Event(eventName);
}

void AnalyticsBackEnd::EventOnce(const std::string& eventName, const EventData& data) {
    QX_HOOK(AnalyticsBackEnd, EventOnce, eventName, data);
    // Empty data stays with this overload; there is no switch to the one without data.
    Event(eventName, data);
}

void AnalyticsBackEnd::EventLevel(int level, const EventData& param) {
    // Levels don't turn into ordinary events by themselves. A back-end that wants them must
    // override this, as AppMetrica does.
    QX_HOOK(AnalyticsBackEnd, EventLevel, level, param);
}

void AnalyticsBackEnd::EventPurchase(float amount, const std::string& currency, const EventData& param) {
    QX_HOOK(AnalyticsBackEnd, EventPurchase, amount, currency, param);
}

void AnalyticsBackEnd::OnPause(bool pauseStatus) {
    QX_HOOK(AnalyticsBackEnd, OnPause, pauseStatus);
}

// What scripts see of every back-end; some add calls of their own.
QX_CLASS(IAnalytics, "qx.IAnalytics") {
    using Self = IAnalytics;
    c.Interface();
    // These pointers name virtual methods, so a script's call runs the override of the object it
    // holds.
    c.Method<&Self::InitPre>("InitPre");
    c.Method<&Self::Init>("Init");
    c.Method<&Self::InitLate>("InitLate");
    c.Method<&Self::SetUserId>("SetUserId");
    c.Method<&Self::SetDeviceId>("SetDeviceId");
    c.Method<&Self::SetUserName>("SetUserName");
    c.Method<&Self::SetServerId>("SetServerId");
    // Event and EventOnce need lambdas to tell their overloads apart and to let Named refuse a nil
    // name.
    c.Method("Event", [](Self& self, const EventName& name) { self.Event(Named(name)); });
    c.Method("Event", [](Self& self, const EventName& name, const LuaTable& data) {
        self.Event(Named(name), ToEventData(data));
    });
    c.Method("EventOnce", [](Self& self, const EventName& name) { self.EventOnce(Named(name)); });
    c.Method("EventOnce", [](Self& self, const EventName& name, const LuaTable& data) {
        self.EventOnce(Named(name), ToEventData(data));
    });
    // The interface takes EventData while scripts pass tables, so the conversion happens here,
    // once per call.
    c.Method("EventLevel",
             [](Self& self, int level, const LuaTable& param) { self.EventLevel(level, ToEventData(param)); });
    c.Method("EventPurchase", [](Self& self, float amount, const std::string& currency, const LuaTable& param) {
        self.EventPurchase(amount, currency, ToEventData(param));
    });
    c.Method<&Self::OnPause>("OnPause");
}

QX_CLASS(AnalyticsBackEnd, "qx.AnalyticsBackEnd") {
    // Ties the class to the calls registered above, which is why none are repeated here.
    c.Implements<IAnalytics>();
    c.Publish();
}

} // namespace qx
