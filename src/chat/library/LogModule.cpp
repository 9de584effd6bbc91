/*
 * Writes the chat library's log to the console while ChatSystem's switch is on, and blanks tokens
 * in message texts. The three level methods share one formatting path that ends in WriteLog, where
 * the switch is read.
 */
#include "chat/library/LogModule.h"

#include "chat/library/ChatSystem.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"

namespace qx {
namespace {

using enum LogModule::LOG_TYPE;

void WriteFormatted(LogModule::LOG_TYPE type, std::string_view format, const Value::List& arguments) {
    // Without arguments the text is written as it stands, so braces in it are not taken for
    // placeholders.
    if (arguments.empty())
        return LogModule::WriteLog(format, type, true);
    std::string line;
    AppendComposite(line, format, arguments);
    LogModule::WriteLog(line, type, true);
}

} // namespace

void LogModule::WriteLog(std::string_view msg, LOG_TYPE type, bool) {
    using enum Console::Level;
    if (ChatSystem::Instance().IsDebug())
        Console::Write(type == ERROR_LOG ? Error : type == WARNING_LOG ? Warning : Info, msg);
}

void LogModule::DebugLog(std::string_view fort, const Value::List& areges) {
    WriteFormatted(DEGUG_LOG, fort, areges);
}

void LogModule::WarningLog(std::string_view fort, const Value::List& areges) {
    WriteFormatted(WARNING_LOG, fort, areges);
}

void LogModule::ErrorLog(std::string_view fort, const Value::List& areges) {
    WriteFormatted(ERROR_LOG, fort, areges);
}

std::string LogModule::WithoutToken(std::string_view json) {
    std::optional<Value> message = Json::TryParse(json);
    // From {"a":1,"token":"xy with its end missing, only {"a":1, is kept. A text without that name
    // is kept whole.
    if (!message) // There is no telling where the value ends.
        return std::string(json.substr(0, json.find("\"token\"")));

    bool hadToken = false;
    message->VisitAll([&](Value& value) {
        if (!value.IsDict())
            return;
        for (auto& [name, member] : value.AsDict())
            if (name == "token") {
                member = "";
                hadToken = true;
            }
    });
    // Only a message that had a token is written anew; any other keeps its exact original text.
    return hadToken ? Json::Write(*message, Json::Escape::AsciiUpper) : std::string(json);
}

} // namespace qx
