#pragma once

#include "chat/library/net/Web_TC_Msg.h"

#include <unordered_map>

namespace qx {

/// A reception table: it turns a received text into the record that its member "type" names.
class Web_PacketManager {
public:
    /// Takes the message as parsed for its type, which spares a second pass over the text.
    using ParseMsgFunc = std::shared_ptr<Web_TC_Msg> (*)(const Value& message);

    virtual ~Web_PacketManager() = default;

    /// Empties the table; an override then fills it.
    virtual void RegisterAllParseHandler() { parse_handler_table.clear(); }

    /// Under the record's wire name, its member "type".
    template <class Record>
    void RegisterHandle() {
        parse_handler_table[Record::NAME] = Parse<Record>;
    }

    /// Null for a type that is not in the table, and for a text that cannot be decoded, which is logged.
    std::shared_ptr<Web_TC_Msg> HandleMsg(std::string_view data) const;

private:
    template <class Record>
    static std::shared_ptr<Web_TC_Msg> Parse(const Value& message) {
        return Mapper::Read<std::shared_ptr<Record>>(message);
    }

    std::unordered_map<std::string, ParseMsgFunc> parse_handler_table;
};

} // namespace qx
