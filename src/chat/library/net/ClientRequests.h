// What a game client sends to the chat server.
#pragma once

#include "chat/library/net/ClientReplies.h"
#include "chat/library/net/FieldTypes.h"
#include "chat/library/net/Web_CT_Msg.h"

namespace qx {

struct Web_CT_Login final : Web_CT_Msg {
    ChatText type = Web_TC_Login::NAME;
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
    ChatText type = Web_TC_GetPlayerOfflineMsg::NAME;
};

struct Web_CT_GetPlayerRecentMsg final : Web_CT_Msg {
    ChatText type = Web_TC_GetPlayerRecentMsg::NAME;
    ChatText tar_accid;
    int cnt = 0;
};

struct Web_CT_GetPlayerMsgList final : Web_CT_Msg {
    ChatText type = Web_TC_GetPlayerMsgList::NAME;
    ChatText tar_accid;
    int start_msgid = 0, end_msgid = 0;
};

struct Web_CT_Server_GetRoomMsgList final : Web_CT_Msg {
    ChatText type = Web_TC_Server_GetRoomMsgList::NAME;
    ChatText group_id, start_msgid, end_msgid;
};

struct Web_CT_Server_GetRoomRecentMsgList final : Web_CT_Msg {
    ChatText type = Web_TC_Server_GetRoomRecentMsgList::NAME;
    ChatText group_id;
    int cnt = 0;
};

struct Web_CT_GetServerNotify final : Web_CT_Msg {
    ChatText type = Web_TC_GetServerNotify::NAME;
};

struct Web_CT_GetServerSysMsg final : Web_CT_Msg {
    ChatText type = Web_TC_GetServerSysMsg::NAME;
};

struct Web_CT_CreateCligroup final : Web_CT_Msg {
    ChatText type = Web_TC_CreateCligroup::NAME;
    ChatList<std::string> player_list;
    ChatText group_name;
};

struct Web_CT_JoinCligroup final : Web_CT_Msg {
    ChatText type = Web_TC_JoinCligroup::NAME;
    ChatText player_id, group_id;
};

struct Web_CT_LeaveCligroup final : Web_CT_Msg {
    ChatText type = Web_TC_LeaveCligroup::NAME;
    ChatText player_id, group_id;
};

struct Web_CT_SayCligroup final : Web_CT_Msg {
    ChatText type = "say_cligroup";
    ChatText group_id, chat_info;
};

struct Web_CT_DestoryCligroup final : Web_CT_Msg {
    ChatText type = Web_TC_DestoryCligroup::NAME;
    ChatText group_id;
};

struct Web_CT_GetCligroupInfo final : Web_CT_Msg {
    ChatText type = Web_TC_GetCligroupInfo::NAME;
    ChatText group_id;
};

struct Web_CT_GetCligroupMsgList final : Web_CT_Msg {
    ChatText type = Web_TC_GetCligroupMsgList::NAME;
    ChatText group_id;
    int start_msgid = 0, end_msgid = 0;
};

struct Web_CT_ChangeCligroupName final : Web_CT_Msg {
    ChatText type = Web_TC_ChangeCligroupName::NAME;
    ChatText group_id, group_name;
};

struct Web_CT_SetCligroupAdmin final : Web_CT_Msg {
    ChatText type = Web_TC_SetCligroupAdmin::NAME;
    ChatText group_id, player_id;
    int set = 0;
};

struct Web_CT_GetCligroupApply final : Web_CT_Msg {
    ChatText type = Web_TC_GetCligroupApply::NAME;
    ChatText group_id;
};

struct Web_CT_ReplyCligroupJoin final : Web_CT_Msg {
    ChatText type = Web_TC_ReplyCligroupJoin::NAME;
    ChatText group_id, player_id;
    int agree = 0;
};

} // namespace qx
