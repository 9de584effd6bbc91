#pragma once

#include "engine/core/CompositeFormat.h"

#include <atomic>

namespace qx {

enum class LogStatus { Info = 1, Error = 2, Warning = 4 };

constexpr LogStatus operator|(LogStatus a, LogStatus b) {
    return static_cast<LogStatus>(static_cast<int>(a) | static_cast<int>(b));
}

/// The console behind a level mask. A level that is off formats nothing. Any thread.
class Log {
public:
    /// Whether every level of `logStatus` is on.
    static bool IsEnable(LogStatus logStatus);
    static void Enable(LogStatus logStatus, bool isEnable);

    static void Info(const Value& message);
    static void Error(const Value& message);
    static void Warning(const Value& message);

    /// In the composite format: `Log::InfoFormat("bought {0}: {1}", {id, true})`.
    static void InfoFormat(std::string_view message, const Value::List& args);
    static void ErrorFormat(std::string_view message, const Value::List& args);
    static void WarningFormat(std::string_view message, const Value::List& args);

private:
    static inline std::atomic<int> s_LogStatus = 7;
};

} // namespace qx
