#pragma once

#include "engine/core/Error.h"
#include "engine/device/services/AnalyticsClient.h"

namespace qx {

class LuaTable;

/// An event's name as a script passes it; nil is the caller's error.
using EventName = std::optional<std::string>;
inline const std::string& Named(const EventName& name) {
    return Required(name, "eventName");
}

/// Keys become texts; of two that read the same, the one met last counts. Nil gives no dictionary.
EventData ToEventData(const LuaTable& table);

/// The standard text form, but a fraction has the device's decimal separator and at most 15 significant digits, 7 in
/// single precision.
std::string ToCultureText(const Value& value);

} // namespace qx
