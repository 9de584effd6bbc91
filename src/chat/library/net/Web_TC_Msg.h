#pragma once

#include "chat/library/net/Web_MessageHandler.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"

namespace qx {

/// A reply or push of the chat server.
struct Web_TC_Msg : Object {
    /// Null for an empty text. Throws a FormatError when the text is no JSON or a member does not fit its field.
    template <class Record>
    static std::shared_ptr<Record> ReceivePacket(std::string_view data) {
        return data.empty() ? GetNullObject() : Mapper::Read<std::shared_ptr<Record>>(Json::Parse(data));
    }

    static std::nullptr_t GetNullObject() { return nullptr; }

    /// Calls the handler's operation for this kind of record.
    virtual void HandleMsg(Web_MessageHandler& handler) const = 0;
};

/// What each received record derives from, naming itself.
template <class Record>
struct Dispatched : Web_TC_Msg {
    void HandleMsg(Web_MessageHandler& handler) const final {
        handler.HandleWebPacket(static_cast<const Record&>(*this));
    }
};

} // namespace qx
