#pragma once

#include "chat/library/net/FieldTypes.h"
#include "engine/core/Object.h"

namespace qx {

/// One chat text, as scripts get it.
struct ChatData final : Object {
    /// From a "say" or from an element of any history.
    template <class Record>
    explicit ChatData(const Record& record) : time(record.time), chatinfoid(record.msg_id), jsonStr(record.chat_info) {}

    ChatText time, chatinfoid, jsonStr;
};

} // namespace qx
