/*
 * Writes messages to the console when the bits of their level are set in a shared atomic mask. The
 * plain and the format calls all end in Write, which tests the mask before it builds any text.
 */
#include "framework/Log.h"

#include "engine/core/Console.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

void Write(LogStatus status, Console::Level level, std::string_view format, std::span<const Value> args) {
    if (!Log::IsEnable(status))
        return;
    std::string line;
    AppendComposite(line, format, args);
    Console::Write(level, line);
}

} // namespace

bool Log::IsEnable(LogStatus logStatus) {
    QX_HOOK_STATIC(Log, IsEnable, logStatus);
    // Every requested bit must be set. With a mask of 5, Info alone passes, but Info | Error is 3,
    // and 5 & 3 is 1, so the pair fails.
    return (s_LogStatus & static_cast<int>(logStatus)) == static_cast<int>(logStatus);
}

void Log::Enable(LogStatus logStatus, bool isEnable) {
    QX_HOOK_STATIC(Log, Enable, logStatus, isEnable);
    // Each branch is one atomic read-modify-write, so concurrent calls do not lose each other's
    // bits. Turning Error off in a mask of 7 leaves 5.
    if (isEnable)
        s_LogStatus |= static_cast<int>(logStatus);
    else
        s_LogStatus &= ~static_cast<int>(logStatus);
}

void Log::Info(const Value& message) {
    QX_HOOK_STATIC(Log, Info, message);
    // The message is an argument, not the format, so braces inside it are not taken for
    // placeholders. The span covers just this one value, without copying it.
    Write(LogStatus::Info, Console::Level::Info, "{0}", {&message, 1});
}

void Log::Error(const Value& message) {
    QX_HOOK_STATIC(Log, Error, message);
    Write(LogStatus::Error, Console::Level::Error, "{0}", {&message, 1});
}

void Log::Warning(const Value& message) {
    QX_HOOK_STATIC(Log, Warning, message);
    Write(LogStatus::Warning, Console::Level::Warning, "{0}", {&message, 1});
}

void Log::InfoFormat(std::string_view message, const Value::List& args) {
    QX_HOOK_STATIC(Log, InfoFormat, message, args);
    Write(LogStatus::Info, Console::Level::Info, message, args);
}

void Log::ErrorFormat(std::string_view message, const Value::List& args) {
    QX_HOOK_STATIC(Log, ErrorFormat, message, args);
    Write(LogStatus::Error, Console::Level::Error, message, args);
}

void Log::WarningFormat(std::string_view message, const Value::List& args) {
    QX_HOOK_STATIC(Log, WarningFormat, message, args);
    Write(LogStatus::Warning, Console::Level::Warning, message, args);
}

QX_CLASS(Log, "Log") {}

QX_ENUM(LogStatus, "LogStatus") {
    e.Add("Info", LogStatus::Info);
    e.Add("Error", LogStatus::Error);
    e.Add("Warning", LogStatus::Warning);
}

} // namespace qx
