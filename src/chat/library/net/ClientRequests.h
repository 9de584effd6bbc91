// What a game client sends to the chat server.
#pragma once

#include "chat/library/net/FieldTypes.h"
#include "chat/library/net/Web_CT_Msg.h"

namespace qx {

struct Web_CT_Login final : Web_CT_Msg {
    ChatText type = "login";
    ChatText usr_name, accid, token, proj_name;
    ChatText version = "0.1.12";
};

struct Web_CT_Say_PlayerList final : Web_CT_Msg {
    ChatText type = "say_playerlist";
    ChatList<std::string> player_list;
    ChatText chat_info = "hhhhhhhhhh";
    ChatText srv_cmdid = "12";
};

struct Web_CT_GetPlayerOfflineMsg final : Web_CT_Msg {
    ChatText type = "get_player_offline_msglist";
};

struct Web_CT_GetPlayerRecentMsg final : Web_CT_Msg {
    ChatText type = "get_player_recent_msglist";
    ChatText tar_accid;
    int cnt = 0;
};

struct Web_CT_GetPlayerMsgList final : Web_CT_Msg {
    ChatText type = "get_player_msglist";
    ChatText tar_accid;
    int start_msgid = 0, end_msgid = 0;
};

struct Web_CT_Server_GetRoomMsgList final : Web_CT_Msg {
    ChatText type = "get_room_msglist";
    ChatText group_id, start_msgid, end_msgid;
};

struct Web_CT_Server_GetRoomRecentMsgList final : Web_CT_Msg {
    ChatText type = "get_room_recent_msglist";
    ChatText group_id;
    int cnt = 0;
};

struct Web_CT_GetServerNotify final : Web_CT_Msg {
    ChatText type = "get_notify";
};

struct Web_CT_GetServerSysMsg final : Web_CT_Msg {
    ChatText type = "get_sysmsg_list";
};

struct Web_CT_CreateCligroup final : Web_CT_Msg {
    ChatText type = "create_cligroup";
    ChatList<std::string> player_list;
    ChatText group_name;
};

struct Web_CT_JoinCligroup final : Web_CT_Msg {
    ChatText type = "join_cligroup";
    ChatText player_id, group_id;
};

struct Web_CT_LeaveCligroup final : Web_CT_Msg {
    ChatText type = "leave_cligroup";
    ChatText player_id, group_id;
};

struct Web_CT_SayCligroup final : Web_CT_Msg {
    ChatText type = "say_cligroup";
    ChatText group_id, chat_info;
};

struct Web_CT_DestoryCligroup final : Web_CT_Msg {
    ChatText type = "destroy_cligroup";
    ChatText group_id;
};

struct Web_CT_GetCligroupInfo final : Web_CT_Msg {
    ChatText type = "get_cligroupinfo";
    ChatText group_id;
};

struct Web_CT_GetCligroupMsgList final : Web_CT_Msg {
    ChatText type = "get_cligroup_msglist";
    ChatText group_id;
    int start_msgid = 0, end_msgid = 0;
};

struct Web_CT_ChangeCligroupName final : Web_CT_Msg {
    ChatText type = "change_cligroup_name";
    ChatText group_id, group_name;
};

struct Web_CT_SetCligroupAdmin final : Web_CT_Msg {
    ChatText type = "set_cligroup_admin";
    ChatText group_id, player_id;
    int set = 0;
};

struct Web_CT_GetCligroupApply final : Web_CT_Msg {
    ChatText type = "get_cligroup_apply";
    ChatText group_id;
};

struct Web_CT_ReplyCligroupJoin final : Web_CT_Msg {
    ChatText type = "reply_cligroup_join";
    ChatText group_id, player_id;
    int agree = 0;
};

} // namespace qx
