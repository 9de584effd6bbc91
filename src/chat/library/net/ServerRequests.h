// What a game server sends to the chat server.
#pragma once

#include "chat/library/net/FieldTypes.h"
#include "chat/library/net/ServerReplies.h"
#include "chat/library/net/Web_CT_Msg.h"

namespace qx {

struct Web_CT_ServerConnect final : Web_CT_Msg {
    ChatText type = Web_TC_ServerConnect::NAME;
    ChatText verify_code, salt;
};

struct Web_CT_ServerPlayerLogin final : Web_CT_Msg {
    ChatText type = Web_TC_ServerPlayerLogin::NAME;
    ChatText accid;
};

struct Web_CT_ServerPlayerLogout final : Web_CT_Msg {
    ChatText type = Web_TC_ServerPlayerLogout::NAME;
    ChatText accid = "110";
};

struct Web_CT_ServerJoinWorldChat final : Web_CT_Msg {
    ChatText type = Web_TC_ServerJoinWorldChat::NAME;
    ChatText player_id, group_id;
};

struct Web_CT_ServerJoinRoom final : Web_CT_Msg {
    ChatText type = Web_TC_ServerJoinRoom::NAME;
    ChatText player_id;
    ChatList<std::string> group_list;
    ChatText srv_cmdid = "12";
};

struct Web_CT_ServerLeaveRoom final : Web_CT_Msg {
    ChatText type = Web_TC_ServerLeaveRoom::NAME;
    ChatMap<ChatList<std::string>> rmv_list;
    ChatText srv_cmdid = "12";
};

struct Web_CT_ServerGetRoomMemCnt final : Web_CT_Msg {
    ChatText type = Web_TC_ServerGetRoomMemCnt::NAME;
    ChatText group_id, srv_cmdid;
};

struct Web_CT_Server_Say_Room final : Web_CT_Msg {
    ChatText type = Web_TC_Server_Say_Room::NAME;
    ChatText group_id, chat_info, srv_cmdid;
    int msg_save = 0;
    int msg_cmb = 1;
};

struct Web_CT_Server_Notify final : Web_CT_Msg {
    ChatText type = Web_TC_Server_Notify::NAME;
    ChatText notify_info;
    int save = 0, instant = 0;
    ChatText srv_cmdid;
};

struct Web_CT_Server_SysMsg final : Web_CT_Msg {
    ChatText type = Web_TC_Server_SysMsg::NAME;
    ChatText notify;
    int save = 0;
    ChatList<std::string> player_list;
    ChatText srv_cmdid;
};

struct Web_CT_Server_JoinWorld final : Web_CT_Msg {
    ChatText type = Web_TC_Server_JoinWorld::NAME;
    ChatList<std::string> player_list;
    ChatText srv_cmdid;
};

struct Web_CT_Server_ChangeWorld final : Web_CT_Msg {
    ChatText type = Web_TC_Server_ChangeWorld::NAME;
    ChatText player_id, world_id, srv_cmdid;
};

struct Web_CT_Server_SayWorld final : Web_CT_Msg {
    ChatText type = Web_TC_Server_SayWorld::NAME;
    ChatText world_id, chat_info;
    int msg_save = 0;
    ChatText srv_cmdid;
};

} // namespace qx
