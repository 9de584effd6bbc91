#pragma once

#include <cstdint>

namespace qx {

enum class TimeUnit { MILLISECONDS = 0, SECONDS = 1, MINUTES = 2, HOURS = 3, DAYS = 4 };

class TimeUtils {
public:
    /// Whole units since 1970-01-01 00:00:00 UTC; -1 for a value that is no unit. Any thread.
    static std::int64_t GetCurrentTime(TimeUnit timeUnit);
};

} // namespace qx
