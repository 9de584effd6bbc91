#include "chat/library/net/Elements.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(OfflineMessage, "com.vemo.chat.net.OfflineMessage") {
    c.Stored<&OfflineMessage::chat_info>("chat_info");
    c.Stored<&OfflineMessage::time>("time");
    c.Stored<&OfflineMessage::msg_id>("msg_id");
}

QX_CLASS(RoomMessage, "com.vemo.chat.net.RoomMessage") {
    c.Stored<&RoomMessage::chat_info>("chat_info");
    c.Stored<&RoomMessage::time>("time");
    c.Stored<&RoomMessage::msg_id>("msg_id");
}

QX_CLASS(OfflineServerNotify, "com.vemo.chat.net.OfflineServerNotify") {
    c.Stored<&OfflineServerNotify::notify>("notify");
    c.Stored<&OfflineServerNotify::time>("time");
}

QX_CLASS(OfflineServerSysMsg, "com.vemo.chat.net.OfflineServerSysMsg") {
    c.Stored<&OfflineServerSysMsg::notify>("notify");
    c.Stored<&OfflineServerSysMsg::time>("time");
}

QX_CLASS(Group_Info, "com.vemo.chat.net.Group_Info") {
    c.Stored<&Group_Info::owner_accid>("owner_accid");
    c.Stored<&Group_Info::group_name>("group_name");
    c.Stored<&Group_Info::usr_list>("usr_list");
    c.Stored<&Group_Info::miss_msg_num>("miss_msg_num");
    c.Stored<&Group_Info::latest_msgid>("latest_msgid");
}

} // namespace qx
