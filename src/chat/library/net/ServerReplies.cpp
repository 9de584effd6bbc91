#include "chat/library/net/ServerReplies.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(Web_TC_ServerConnect, "com.vemo.chat.net.Web_TC_ServerConnect") {
    c.Stored<&Web_TC_ServerConnect::type>("type");
}

QX_CLASS(Web_TC_ServerPlayerLogin, "com.vemo.chat.net.Web_TC_ServerPlayerLogin") {
    c.Stored<&Web_TC_ServerPlayerLogin::type>("type");
    c.Stored<&Web_TC_ServerPlayerLogin::accid>("accid");
    c.Stored<&Web_TC_ServerPlayerLogin::token>("token");
}

QX_CLASS(Web_TC_ServerPlayerLogout, "com.vemo.chat.net.Web_TC_ServerPlayerLogout") {
    c.Stored<&Web_TC_ServerPlayerLogout::type>("type");
}

QX_CLASS(Web_TC_ServerJoinWorldChat, "com.vemo.chat.net.Web_TC_ServerJoinWorldChat") {
    c.Stored<&Web_TC_ServerJoinWorldChat::player_id>("player_id");
}

QX_CLASS(Web_TC_ServerJoinRoom, "com.vemo.chat.net.Web_TC_ServerJoinRoom") {
    c.Stored<&Web_TC_ServerJoinRoom::type>("type");
    c.Stored<&Web_TC_ServerJoinRoom::time>("time");
    c.Stored<&Web_TC_ServerJoinRoom::srv_cmdid>("srv_cmdid");
}

QX_CLASS(Web_TC_ServerLeaveRoom, "com.vemo.chat.net.Web_TC_ServerLeaveRoom") {
    c.Stored<&Web_TC_ServerLeaveRoom::type>("type");
    c.Stored<&Web_TC_ServerLeaveRoom::srv_cmdid>("srv_cmdid");
    c.Stored<&Web_TC_ServerLeaveRoom::time>("time");
}

QX_CLASS(Web_TC_ServerGetRoomMemCnt, "com.vemo.chat.net.Web_TC_ServerGetRoomMemCnt") {
    c.Stored<&Web_TC_ServerGetRoomMemCnt::type>("type");
    c.Stored<&Web_TC_ServerGetRoomMemCnt::group_id>("group_id");
    c.Stored<&Web_TC_ServerGetRoomMemCnt::mem_cnt>("mem_cnt");
    c.Stored<&Web_TC_ServerGetRoomMemCnt::srv_cmdid>("srv_cmdid");
    c.Stored<&Web_TC_ServerGetRoomMemCnt::time>("time");
}

QX_CLASS(Web_TC_Server_Notify, "com.vemo.chat.net.Web_TC_Server_Notify") {
    c.Stored<&Web_TC_Server_Notify::type>("type");
    c.Stored<&Web_TC_Server_Notify::srv_cmdid>("srv_cmdid");
    c.Stored<&Web_TC_Server_Notify::time>("time");
}

QX_CLASS(Web_TC_Server_SysMsg, "com.vemo.chat.net.Web_TC_Server_SysMsg") {
    c.Stored<&Web_TC_Server_SysMsg::type>("type");
    c.Stored<&Web_TC_Server_SysMsg::srv_cmdid>("srv_cmdid");
    c.Stored<&Web_TC_Server_SysMsg::time>("time");
}

QX_CLASS(Web_TC_Server_JoinWorld, "com.vemo.chat.net.Web_TC_Server_JoinWorld") {
    c.Stored<&Web_TC_Server_JoinWorld::type>("type");
    c.Stored<&Web_TC_Server_JoinWorld::srv_cmdid>("srv_cmdid");
    c.Stored<&Web_TC_Server_JoinWorld::time>("time");
    c.Stored<&Web_TC_Server_JoinWorld::result>("result");
}

QX_CLASS(Web_TC_Server_ChangeWorld, "com.vemo.chat.net.Web_TC_Server_ChangeWorld") {
    c.Stored<&Web_TC_Server_ChangeWorld::type>("type");
    c.Stored<&Web_TC_Server_ChangeWorld::srv_cmdid>("srv_cmdid");
    c.Stored<&Web_TC_Server_ChangeWorld::time>("time");
    c.Stored<&Web_TC_Server_ChangeWorld::success>("success");
}

QX_CLASS(Web_TC_Server_SayWorld, "com.vemo.chat.net.Web_TC_Server_SayWorld") {
    c.Stored<&Web_TC_Server_SayWorld::type>("type");
    c.Stored<&Web_TC_Server_SayWorld::srv_cmdid>("srv_cmdid");
    c.Stored<&Web_TC_Server_SayWorld::time>("time");
    c.Stored<&Web_TC_Server_SayWorld::success>("success");
}

QX_CLASS(Web_TC_Server_Say_Room, "com.vemo.chat.net.Web_TC_Server_Say_Room") {
    c.Stored<&Web_TC_Server_Say_Room::type>("type");
    c.Stored<&Web_TC_Server_Say_Room::srv_cmdid>("srv_cmdid");
    c.Stored<&Web_TC_Server_Say_Room::time>("time");
}

} // namespace qx
