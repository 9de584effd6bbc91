/*
 * Divides the system clock's time since the epoch by the chosen unit. This is wall time, so it can
 * jump when the clock is set.
 */
#include "framework/TimeUtils.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <chrono>

namespace qx {

std::int64_t TimeUtils::GetCurrentTime(TimeUnit timeUnit) {
    QX_HOOK_STATIC(TimeUtils, GetCurrentTime, timeUnit);
    using namespace std::chrono_literals;
    const auto span = std::chrono::system_clock::now().time_since_epoch();
    switch (timeUnit) {
    case TimeUnit::MILLISECONDS:
        // Dividing two durations gives a whole number and drops the rest: 90 seconds are 1 minute.
        return span / 1ms;
    case TimeUnit::SECONDS:
        return span / 1s;
    case TimeUnit::MINUTES:
        return span / 1min;
    case TimeUnit::HOURS:
        return span / 1h;
    case TimeUnit::DAYS:
        return span / 24h;
    }
    return -1;
}

QX_CLASS(TimeUtils, "TimeUtils") {}

} // namespace qx
