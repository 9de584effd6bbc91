#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace qx {

/// The parameters of an event. None is not the same as an empty dictionary.
using EventData = std::optional<Value::Dict>;

/// Sends events to one analytics service, whose SDK must be ready.
class AnalyticsClient {
public:
    enum class Service { Firebase, Facebook };

    explicit AnalyticsClient(Service service) : m_Service(service) {}

    void Event(const std::string& eventName) const;
    void Event(const std::string& eventName, const EventData& data) const;
    void SetUserId(const std::string& userId) const;

private:
    Service m_Service;
};

} // namespace qx
