// What the chat server answers to a game server.
#pragma once

#include "chat/library/net/FieldTypes.h"
#include "chat/library/net/Web_TC_Msg.h"

namespace qx {

struct Web_TC_ServerConnect final : Dispatched<Web_TC_ServerConnect> {
    static constexpr const char* NAME = "server_connect";
    ChatText type;
};

struct Web_TC_ServerPlayerLogin final : Dispatched<Web_TC_ServerPlayerLogin> {
    static constexpr const char* NAME = "server_player_login";
    ChatText type, accid, token;
};

struct Web_TC_ServerPlayerLogout final : Dispatched<Web_TC_ServerPlayerLogout> {
    static constexpr const char* NAME = "server_player_logout";
    ChatText type;
};

struct Web_TC_ServerJoinWorldChat final : Dispatched<Web_TC_ServerJoinWorldChat> {
    static constexpr const char* NAME = "server_join_worldchat";
    ChatText player_id;
};

struct Web_TC_ServerJoinRoom final : Dispatched<Web_TC_ServerJoinRoom> {
    static constexpr const char* NAME = "server_join_room";
    ChatText type = NAME;
    ChatText time, srv_cmdid;
};

struct Web_TC_ServerLeaveRoom final : Dispatched<Web_TC_ServerLeaveRoom> {
    static constexpr const char* NAME = "server_leave_room";
    ChatText type = NAME;
    ChatText srv_cmdid = "12";
    ChatText time;
};

struct Web_TC_ServerGetRoomMemCnt final : Dispatched<Web_TC_ServerGetRoomMemCnt> {
    static constexpr const char* NAME = "server_get_room_memcnt";
    ChatText type = NAME;
    ChatText group_id, mem_cnt, srv_cmdid, time;
};

struct Web_TC_Server_Notify final : Dispatched<Web_TC_Server_Notify> {
    static constexpr const char* NAME = "server_notify";
    ChatText type = NAME;
    ChatText srv_cmdid, time;
};

struct Web_TC_Server_SysMsg final : Dispatched<Web_TC_Server_SysMsg> {
    static constexpr const char* NAME = "server_sysmsg";
    ChatText type = NAME;
    ChatText srv_cmdid, time;
};

struct Web_TC_Server_JoinWorld final : Dispatched<Web_TC_Server_JoinWorld> {
    static constexpr const char* NAME = "server_join_world";
    ChatText type = NAME;
    ChatText srv_cmdid, time;
    ChatMap<ChatText> result;
};

struct Web_TC_Server_ChangeWorld final : Dispatched<Web_TC_Server_ChangeWorld> {
    static constexpr const char* NAME = "server_change_world";
    ChatText type = NAME;
    ChatText srv_cmdid, time;
    int success = 0;
};

struct Web_TC_Server_SayWorld final : Dispatched<Web_TC_Server_SayWorld> {
    static constexpr const char* NAME = "server_say_world";
    ChatText type = NAME;
    ChatText srv_cmdid, time;
    int success = 0;
};

struct Web_TC_Server_Say_Room final : Dispatched<Web_TC_Server_Say_Room> {
    static constexpr const char* NAME = "server_say_room";
    ChatText type, srv_cmdid, time;
};

} // namespace qx
