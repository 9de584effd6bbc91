/*
 * Converts script tables to event data, and numbers to text in the device's style.
 */
#include "analytics/EventValues.h"

#include "engine/core/Strings.h"
#include "engine/device/DeviceInfo.h"
#include "engine/script/LuaRef.h"

#include <cmath>

namespace qx {

EventData ToEventData(const LuaTable& table) {
    if (!table)
        return std::nullopt;
    Value data = Value::Dict();
    for (auto& [key, value] : table.As<std::vector<std::pair<Value, Value>>>())
        data.Set(key.ToText(), std::move(value));
    return std::move(data.AsDict());
}

std::string ToCultureText(const Value& value) {
    // Whole numbers, infinities and NaN have no fraction to localise.
    if (!value.IsNumber() || value.IsInteger() || !std::isfinite(value.AsNumber()))
        return value.ToText();
    const int digits = value.IsSingle() ? 7 : 15;
    // With a decimal comma, 1.5 becomes "1,5". Seven digits make a single-precision 0.1 read
    // "0.1", not 0.100000001.
    return ReplaceAll(fmt::format("{:.{}G}", value.AsNumber(), digits), ".", DeviceInfo::DecimalSeparator());
}

} // namespace qx
