#pragma once

#include "analytics/IAnalytics.h"

namespace qx {

class LuaTable;

/// Sends each call to every back-end, in the order they joined. A back-end's exception ends that round and reaches the
/// caller, except in Init and InitLate, which log it.
class Analytics {
public:
    /// Levels up to this one are not reported to the social network.
    static inline int IgnoreLevelToFacebook = 7;
    /// While set, only EventOnce reaches the attribution service.
    static inline bool IgnoreAppsflyerEvent = true;

    /// The start stages, once each: the first two add their back-ends, the last hands out the device id when it comes.
    static void InitPre();
    static void Init();
    static void InitLate();

    static void SetUserId(const std::string& userId);
    static void SetUserName(const std::string& name);
    static void SetServerId(const std::string& serverId);

    static void Event(const std::string& eventName);
    static void Event(const std::string& eventName, const LuaTable& param);
    static void EventLevel(int level, const LuaTable& param);
    static void EventPurchase(float amount, const std::string& currency, const LuaTable& param);

    /// To that back-end alone, listed or not; to nobody when it is null.
    static void EventOnce(IAnalytics* analytics, const std::string& eventName);
    static void EventOnce(IAnalytics* analytics, const std::string& eventName, const LuaTable& param);

    static void OnPause(bool pauseStatus);

    static void GetDeviceId(const std::function<void(const std::string& id)>& callback);

    /// Throws, to try out the crash reports.
    static void CrashTest();

    /// Null unless the text is a JSON object.
    static std::optional<Value::Dict> JsonToDict(const std::string& configJson);

private:
    template <class Operation, class... Args>
    static void FanOut(Operation operation, const Args&... args);

    static inline std::vector<IAnalytics*> s_Analytics;
};

} // namespace qx
