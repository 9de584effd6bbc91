#pragma once

#include "analytics/IAnalytics.h"
#include "engine/core/Console.h"

#include <utility>

namespace qx {

/// The events that a back-end holds until its service is ready.
class WaitingEvents {
public:
    void Add(const std::string& eventName) { m_Events.push_back(eventName); }
    void Add(const std::string& eventName, const EventData& data) { m_EventsWithParam.emplace_back(eventName, data); }

    /// The plain events first, each kind in the order it came. One that fails is reported and does not stop the rest.
    void Replay(IAnalytics& backEnd) {
        for (const std::string& eventName : std::exchange(m_Events, {}))
            Console::Guard([&] { backEnd.Event(eventName); });
        for (const auto& event : std::exchange(m_EventsWithParam, {}))
            Console::Guard([&] { backEnd.Event(event.first, event.second); });
    }

private:
    std::vector<std::string> m_Events;
    std::vector<std::pair<std::string, EventData>> m_EventsWithParam;
};

} // namespace qx
