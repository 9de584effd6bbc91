// What the chat server answers and pushes to a game client.
#pragma once

#include "chat/library/net/Elements.h"
#include "chat/library/net/Web_TC_Msg.h"

namespace qx {

// `type` has no default here, nor in Web_TC_Login and Web_TC_Multi, while the other replies start
// with their NAME in it. Code that builds one of these three has to set `type` itself.
struct Web_TC_Ping final : Dispatched<Web_TC_Ping> {
    static constexpr const char* NAME = "ping";
    ChatText type;
};

// The base takes the struct itself as its template argument, which gives each reply a base class
// of its own and lets that base refer to the reply's static members, such as NAME.
struct Web_TC_Login final : Dispatched<Web_TC_Login> {
    static constexpr const char* NAME = "login";
    ChatText type, client_id;
    ChatMap<Group_Info> group_info2client;
};

struct Web_TC_Say final : Dispatched<Web_TC_Say> {
    static constexpr const char* NAME = "say";
    ChatText type = NAME;
    // An object built without a text of its own carries this one, so an unset `chat_info` cannot
    // be recognised by being empty.
    ChatText chat_info = "hhhhhhhhhh";
    ChatText msg_id, time;
};

struct Web_TC_Multi final : Dispatched<Web_TC_Multi> {
    static constexpr const char* NAME = "multi";
    ChatText type;
    // Three cases have to be told apart: no list at all, an empty list, and entries that are
    // themselves null pointers. Test the optional before looping and each pointer before use.
    std::optional<std::vector<std::shared_ptr<Web_TC_Say>>> msgs;
};

struct Web_TC_Notify2 final : Dispatched<Web_TC_Notify2> {
    static constexpr const char* NAME = "notify2";
    ChatText type = NAME;
    ChatText errcmd, errcode;
    Value errmsg;
    ChatText time;
};

struct Web_TC_GetPlayerOfflineMsg final : Dispatched<Web_TC_GetPlayerOfflineMsg> {
    static constexpr const char* NAME = "get_player_offline_msglist";
    ChatText type = NAME;
    ChatList<OfflineMessage> msg_list;
    ChatText time;
};

struct Web_TC_GetPlayerMsgList final : Dispatched<Web_TC_GetPlayerMsgList> {
    static constexpr const char* NAME = "get_player_msglist";
    // Ids and times are text. Compared as text, "10" comes before "9", so convert them before
    // ordering messages by number.
    struct Message {
        ChatText chat_info, msg_id, time;
    };

    ChatText type = NAME;
    ChatList<Message> msg_list;
    ChatText time;
};

struct Web_TC_GetPlayerRecentMsg final : Dispatched<Web_TC_GetPlayerRecentMsg> {
    static constexpr const char* NAME = "get_player_recent_msglist";
    // Declared inside its reply so that it does not clash with the Message of
    // Web_TC_GetPlayerMsgList; outside this struct it has to be named with its enclosing class.
    struct Message {
        ChatText chat_info, msg_id, time;
    };

    ChatText type = NAME;
    ChatText tar_accid;
    ChatList<Message> msg_list;
    ChatText time;
};

// `group_id` belongs to the reply as a whole and applies to each entry of the list.
struct Web_TC_Server_GetRoomMsgList final : Dispatched<Web_TC_Server_GetRoomMsgList> {
    static constexpr const char* NAME = "get_room_msglist";
    ChatText type = NAME;
    ChatText group_id;
    ChatList<OfflineMessage> msg_list;
};

struct Web_TC_Server_GetRoomRecentMsgList final : Dispatched<Web_TC_Server_GetRoomRecentMsgList> {
    static constexpr const char* NAME = "get_room_recent_msglist";
    ChatText type = NAME;
    ChatText group_id;
    ChatList<OfflineMessage> msg_list;
};

// NAME is "server_notify", which the class name does not show; the list that is asked for is a
// different reply, named "get_notify".
struct Web_TC_Client_ServerNotify final : Dispatched<Web_TC_Client_ServerNotify> {
    static constexpr const char* NAME = "server_notify";
    ChatText type = NAME;
    ChatList<OfflineMessage> msg_list;
    ChatText notify_info, time;
};

struct Web_TC_GetServerNotify final : Dispatched<Web_TC_GetServerNotify> {
    static constexpr const char* NAME = "get_notify";
    ChatText type = NAME;
    ChatList<OfflineServerNotify> notify_list;
    ChatText time;
};

// A single `notify` text; several system messages together come as Web_TC_GetServerSysMsg, whose
// entries have a type of their own.
struct Web_TC_SystemMsg final : Dispatched<Web_TC_SystemMsg> {
    static constexpr const char* NAME = "sysmsg";
    ChatText type = NAME;
    ChatText notify, time;
};

struct Web_TC_GetServerSysMsg final : Dispatched<Web_TC_GetServerSysMsg> {
    static constexpr const char* NAME = "get_sysmsg_list";
    ChatText type = NAME;
    ChatList<OfflineServerSysMsg> msg_list;
    ChatText time;
};

struct Web_TC_OnlineNotify final : Dispatched<Web_TC_OnlineNotify> {
    static constexpr const char* NAME = "online_notify";
    ChatText type = NAME;
    ChatText player_id;
};

struct Web_TC_CreateCligroup final : Dispatched<Web_TC_CreateCligroup> {
    static constexpr const char* NAME = "create_cligroup";
    ChatText type = NAME;
    ChatText group_type, group_id, group_name, owner_id;
    // The members are plain strings, not objects, so nothing but one text per player is available
    // here.
    ChatList<std::string> player_list;
};

struct Web_TC_JoinCligroup final : Dispatched<Web_TC_JoinCligroup> {
    static constexpr const char* NAME = "join_cligroup";
    ChatText type = NAME;
    ChatText group_id, player_id, owner_id, inviter;
    // These start at 0, so a number that was never set looks the same as a 0 that was sent.
    int current_num = 0, max_num = 0, group_type = 0;
    ChatText time;
};

struct Web_TC_JoinCligroupApply final : Dispatched<Web_TC_JoinCligroupApply> {
    static constexpr const char* NAME = "join_cligroup_apply";
    ChatText type = NAME;
    ChatText group_id, player_id, inviter, time;
};

struct Web_TC_LeaveCligroup final : Dispatched<Web_TC_LeaveCligroup> {
    static constexpr const char* NAME = "leave_cligroup";
    ChatText type = NAME;
    ChatText group_id, player_id;
    int current_num = 0, max_num = 0, group_type = 0;
    ChatText time;
};

// Holds only the group and a time: who ended the group is not part of it.
struct Web_TC_DestoryCligroup final : Dispatched<Web_TC_DestoryCligroup> {
    static constexpr const char* NAME = "destroy_cligroup";
    ChatText type = NAME;
    ChatText group_id, time;
};

struct Web_TC_GetCligroupInfo final : Dispatched<Web_TC_GetCligroupInfo> {
    static constexpr const char* NAME = "get_cligroupinfo";
    ChatText type = NAME;
    ChatText group_id, owner_id, group_name;
    // `latest_msgid` is an int like the `msg_id` of Web_TC_GetCligroupMsgList::Msg, so the two can
    // be compared directly.
    int max_num = 0, current_num = 0, group_type = 0, latest_msgid = 0;
    ChatText time;
    // Two separate lists; nothing in the struct says whether an entry of `admin_list` also stands
    // in `player_list`, so do not add up their lengths.
    ChatList<std::string> player_list, admin_list;
};

struct Web_TC_GetCligroupMsgList final : Dispatched<Web_TC_GetCligroupMsgList> {
    static constexpr const char* NAME = "get_cligroup_msglist";
    struct Msg {
        ChatText chat_info, time;
        int msg_id = 0;
    };

    ChatText type = NAME;
    ChatText group_id, time;
    ChatList<Msg> msg_list;
};

struct Web_TC_ChangeCligroupName final : Dispatched<Web_TC_ChangeCligroupName> {
    static constexpr const char* NAME = "change_cligroup_name";
    ChatText type = NAME;
    ChatText group_id, group_name, time;
};

struct Web_TC_SetCligroupAdmin final : Dispatched<Web_TC_SetCligroupAdmin> {
    static constexpr const char* NAME = "set_cligroup_admin";
    ChatText type = NAME;
    ChatText group_id, player_id, operator_id;
    // An int rather than a bool, beginning at 0. `player_id` and `operator_id` are kept apart, so
    // the player concerned and the one who acted can differ.
    int set = 0;
    ChatText time;
};

struct Web_TC_GetCligroupApply final : Dispatched<Web_TC_GetCligroupApply> {
    static constexpr const char* NAME = "get_cligroup_apply";
    struct Apply {
        ChatText playerid, inviter, time;
    };

    ChatText type = NAME;
    ChatText group_id;
    // Each entry carries its own time, apart from the `time` of the reply below.
    ChatList<Apply> join_apply;
    ChatText time;
};

struct Web_TC_ReplyCligroupJoin final : Dispatched<Web_TC_ReplyCligroupJoin> {
    static constexpr const char* NAME = "reply_cligroup_join";
    ChatText type = NAME;
    ChatText group_id, player_id, time;
};

} // namespace qx
