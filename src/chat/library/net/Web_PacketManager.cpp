#include "chat/library/net/Web_PacketManager.h"

#include "chat/library/ChatSystem.h"
#include "chat/library/LogModule.h"
#include "engine/core/FixedText.h"

namespace qx {

std::shared_ptr<Web_TC_Msg> Web_PacketManager::HandleMsg(std::string_view data) const {
    if (ChatSystem::Instance().IsDebug())
        LogModule::DebugLog(FixedText("Chat Recv : ") + LogModule::WithoutToken(data));
    if (data.empty())
        return nullptr;
    try {
        const Value message = Json::Parse(data);
        const Value& type = message["type"];
        const auto entry = type.IsText() ? parse_handler_table.find(type.AsText()) : parse_handler_table.end();
        return entry == parse_handler_table.end() ? nullptr : entry->second(message);
    } catch (const Error& error) {
        const std::string_view failure = error.what();
        LogModule::ErrorLog(failure.substr(0, failure.find("; last read"))); // What the parser quotes may be the token.
        LogModule::ErrorLog(FixedText("failed to handle msg ") + LogModule::WithoutToken(data));
        return nullptr;
    }
}

} // namespace qx
