// The records that several chat messages carry in their lists and maps.
#pragma once

#include "chat/library/net/FieldTypes.h"

namespace qx {

struct OfflineMessage {
    ChatText chat_info, time, msg_id;
};

struct RoomMessage {
    ChatText chat_info, time, msg_id;
};

struct OfflineServerNotify {
    ChatText notify, time;
};

struct OfflineServerSysMsg {
    ChatText notify, time;
};

struct Group_Info {
    ChatText owner_accid, group_name;
    ChatList<std::string> usr_list;
    ChatText miss_msg_num;
    std::int64_t latest_msgid = 0;
};

} // namespace qx
