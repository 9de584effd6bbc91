// What the chat server answers and pushes to a game client.
#pragma once

#include "chat/library/net/Elements.h"
#include "chat/library/net/Web_TC_Msg.h"

namespace qx {

struct Web_TC_Ping final : Dispatched<Web_TC_Ping> {
    ChatText type;
};

struct Web_TC_Login final : Dispatched<Web_TC_Login> {
    ChatText type, client_id;
    ChatMap<Group_Info> group_info2client;
};

struct Web_TC_Say final : Dispatched<Web_TC_Say> {
    ChatText type = "say";
    ChatText chat_info = "hhhhhhhhhh";
    ChatText msg_id, time;
};

struct Web_TC_Multi final : Dispatched<Web_TC_Multi> {
    ChatText type;
    std::optional<std::vector<std::shared_ptr<Web_TC_Say>>> msgs;
};

struct Web_TC_Notify2 final : Dispatched<Web_TC_Notify2> {
    ChatText type = "notify2";
    ChatText errcmd, errcode;
    Value errmsg;
    ChatText time;
};

struct Web_TC_GetPlayerOfflineMsg final : Dispatched<Web_TC_GetPlayerOfflineMsg> {
    ChatText type = "get_player_offline_msglist";
    ChatList<OfflineMessage> msg_list;
    ChatText time;
};

struct Web_TC_GetPlayerMsgList final : Dispatched<Web_TC_GetPlayerMsgList> {
    struct Message {
        ChatText chat_info, msg_id, time;
    };

    ChatText type = "get_player_msglist";
    ChatList<Message> msg_list;
    ChatText time;
};

struct Web_TC_GetPlayerRecentMsg final : Dispatched<Web_TC_GetPlayerRecentMsg> {
    struct Message {
        ChatText chat_info, msg_id, time;
    };

    ChatText type = "get_player_recent_msglist";
    ChatText tar_accid;
    ChatList<Message> msg_list;
    ChatText time;
};

struct Web_TC_Server_GetRoomMsgList final : Dispatched<Web_TC_Server_GetRoomMsgList> {
    ChatText type = "get_room_msglist";
    ChatText group_id;
    ChatList<OfflineMessage> msg_list;
};

struct Web_TC_Server_GetRoomRecentMsgList final : Dispatched<Web_TC_Server_GetRoomRecentMsgList> {
    ChatText type = "get_room_recent_msglist";
    ChatText group_id;
    ChatList<OfflineMessage> msg_list;
};

struct Web_TC_Client_ServerNotify final : Dispatched<Web_TC_Client_ServerNotify> {
    ChatText type = "server_notify";
    ChatList<OfflineMessage> msg_list;
    ChatText notify_info, time;
};

struct Web_TC_GetServerNotify final : Dispatched<Web_TC_GetServerNotify> {
    ChatText type = "get_notify";
    ChatList<OfflineServerNotify> notify_list;
    ChatText time;
};

struct Web_TC_SystemMsg final : Dispatched<Web_TC_SystemMsg> {
    ChatText type = "sysmsg";
    ChatText notify, time;
};

struct Web_TC_GetServerSysMsg final : Dispatched<Web_TC_GetServerSysMsg> {
    ChatText type = "get_sysmsg_list";
    ChatList<OfflineServerSysMsg> msg_list;
    ChatText time;
};

struct Web_TC_OnlineNotify final : Dispatched<Web_TC_OnlineNotify> {
    ChatText type = "online_notify";
    ChatText player_id;
};

struct Web_TC_CreateCligroup final : Dispatched<Web_TC_CreateCligroup> {
    ChatText type = "create_cligroup";
    ChatText group_type, group_id, group_name, owner_id;
    ChatList<std::string> player_list;
};

struct Web_TC_JoinCligroup final : Dispatched<Web_TC_JoinCligroup> {
    ChatText type = "join_cligroup";
    ChatText group_id, player_id, owner_id, inviter;
    int current_num = 0, max_num = 0, group_type = 0;
    ChatText time;
};

struct Web_TC_JoinCligroupApply final : Dispatched<Web_TC_JoinCligroupApply> {
    ChatText type = "join_cligroup_apply";
    ChatText group_id, player_id, inviter, time;
};

struct Web_TC_LeaveCligroup final : Dispatched<Web_TC_LeaveCligroup> {
    ChatText type = "leave_cligroup";
    ChatText group_id, player_id;
    int current_num = 0, max_num = 0, group_type = 0;
    ChatText time;
};

struct Web_TC_DestoryCligroup final : Dispatched<Web_TC_DestoryCligroup> {
    ChatText type = "destroy_cligroup";
    ChatText group_id, time;
};

struct Web_TC_GetCligroupInfo final : Dispatched<Web_TC_GetCligroupInfo> {
    ChatText type = "get_cligroupinfo";
    ChatText group_id, owner_id, group_name;
    int max_num = 0, current_num = 0, group_type = 0, latest_msgid = 0;
    ChatText time;
    ChatList<std::string> player_list, admin_list;
};

struct Web_TC_GetCligroupMsgList final : Dispatched<Web_TC_GetCligroupMsgList> {
    struct Msg {
        ChatText chat_info, time;
        int msg_id = 0;
    };

    ChatText type = "get_cligroup_msglist";
    ChatText group_id, time;
    ChatList<Msg> msg_list;
};

struct Web_TC_ChangeCligroupName final : Dispatched<Web_TC_ChangeCligroupName> {
    ChatText type = "change_cligroup_name";
    ChatText group_id, group_name, time;
};

struct Web_TC_SetCligroupAdmin final : Dispatched<Web_TC_SetCligroupAdmin> {
    ChatText type = "set_cligroup_admin";
    ChatText group_id, player_id, operator_id;
    int set = 0;
    ChatText time;
};

struct Web_TC_GetCligroupApply final : Dispatched<Web_TC_GetCligroupApply> {
    struct Apply {
        ChatText playerid, inviter, time;
    };

    ChatText type = "get_cligroup_apply";
    ChatText group_id;
    ChatList<Apply> join_apply;
    ChatText time;
};

struct Web_TC_ReplyCligroupJoin final : Dispatched<Web_TC_ReplyCligroupJoin> {
    ChatText type = "reply_cligroup_join";
    ChatText group_id, player_id, time;
};

} // namespace qx
