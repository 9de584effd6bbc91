// What the chat server answers to a game server.
#pragma once

#include "chat/library/net/FieldTypes.h"
#include "chat/library/net/Web_TC_Msg.h"

namespace qx {

struct Web_TC_ServerConnect final : Dispatched<Web_TC_ServerConnect> {
    ChatText type;
};

struct Web_TC_ServerPlayerLogin final : Dispatched<Web_TC_ServerPlayerLogin> {
    ChatText type, accid, token;
};

struct Web_TC_ServerPlayerLogout final : Dispatched<Web_TC_ServerPlayerLogout> {
    ChatText type;
};

struct Web_TC_ServerJoinWorldChat final : Dispatched<Web_TC_ServerJoinWorldChat> {
    ChatText player_id;
};

struct Web_TC_ServerJoinRoom final : Dispatched<Web_TC_ServerJoinRoom> {
    ChatText type = "server_join_room";
    ChatText time, srv_cmdid;
};

struct Web_TC_ServerLeaveRoom final : Dispatched<Web_TC_ServerLeaveRoom> {
    ChatText type = "server_leave_room";
    ChatText srv_cmdid = "12";
    ChatText time;
};

struct Web_TC_ServerGetRoomMemCnt final : Dispatched<Web_TC_ServerGetRoomMemCnt> {
    ChatText type = "server_get_room_memcnt";
    ChatText group_id, mem_cnt, srv_cmdid, time;
};

struct Web_TC_Server_Notify final : Dispatched<Web_TC_Server_Notify> {
    ChatText type = "server_notify";
    ChatText srv_cmdid, time;
};

struct Web_TC_Server_SysMsg final : Dispatched<Web_TC_Server_SysMsg> {
    ChatText type = "server_sysmsg";
    ChatText srv_cmdid, time;
};

struct Web_TC_Server_JoinWorld final : Dispatched<Web_TC_Server_JoinWorld> {
    ChatText type = "server_join_world";
    ChatText srv_cmdid, time;
    ChatMap<ChatText> result;
};

struct Web_TC_Server_ChangeWorld final : Dispatched<Web_TC_Server_ChangeWorld> {
    ChatText type = "server_change_world";
    ChatText srv_cmdid, time;
    int success = 0;
};

struct Web_TC_Server_SayWorld final : Dispatched<Web_TC_Server_SayWorld> {
    ChatText type = "server_say_world";
    ChatText srv_cmdid, time;
    int success = 0;
};

struct Web_TC_Server_Say_Room final : Dispatched<Web_TC_Server_Say_Room> {
    ChatText type, srv_cmdid, time;
};

} // namespace qx
