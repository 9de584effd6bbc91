#pragma once

#include "engine/core/Value.h"

namespace qx {

/// The chat library's log, which is silent unless ChatSystem's switch is on. Any thread may write.
class LogModule {
public:
    enum class LOG_TYPE { DEGUG_LOG, WARNING_LOG, ERROR_LOG };

    static void WriteLog(std::string_view msg, LOG_TYPE type, bool _showInConsole);

    /// `fort` is a composite format when there are arguments, and plain text when there are none.
    static void DebugLog(std::string_view fort, const Value::List& areges = {});
    static void WarningLog(std::string_view fort, const Value::List& areges = {});
    static void ErrorLog(std::string_view fort, const Value::List& areges = {});

    /// A message's text as it may be logged: without the value of any member "token".
    static std::string WithoutToken(std::string_view json);
};

} // namespace qx
