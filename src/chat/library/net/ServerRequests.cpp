#include "chat/library/net/ServerRequests.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(Web_CT_ServerConnect, "com.vemo.chat.net.Web_CT_ServerConnect") {
    c.Stored<&Web_CT_ServerConnect::type>("type");
    c.Stored<&Web_CT_ServerConnect::verify_code>("verify_code");
    c.Stored<&Web_CT_ServerConnect::salt>("salt");
}

QX_CLASS(Web_CT_ServerPlayerLogin, "com.vemo.chat.net.Web_CT_ServerPlayerLogin") {
    c.Stored<&Web_CT_ServerPlayerLogin::type>("type");
    c.Stored<&Web_CT_ServerPlayerLogin::accid>("accid");
}

QX_CLASS(Web_CT_ServerPlayerLogout, "com.vemo.chat.net.Web_CT_ServerPlayerLogout") {
    c.Stored<&Web_CT_ServerPlayerLogout::type>("type");
    c.Stored<&Web_CT_ServerPlayerLogout::accid>("accid");
}

QX_CLASS(Web_CT_ServerJoinWorldChat, "com.vemo.chat.net.Web_CT_ServerJoinWorldChat") {
    c.Stored<&Web_CT_ServerJoinWorldChat::type>("type");
    c.Stored<&Web_CT_ServerJoinWorldChat::player_id>("player_id");
    c.Stored<&Web_CT_ServerJoinWorldChat::group_id>("group_id");
}

QX_CLASS(Web_CT_ServerJoinRoom, "com.vemo.chat.net.Web_CT_ServerJoinRoom") {
    c.Stored<&Web_CT_ServerJoinRoom::type>("type");
    c.Stored<&Web_CT_ServerJoinRoom::player_id>("player_id");
    c.Stored<&Web_CT_ServerJoinRoom::group_list>("group_list");
    c.Stored<&Web_CT_ServerJoinRoom::srv_cmdid>("srv_cmdid");
}

QX_CLASS(Web_CT_ServerLeaveRoom, "com.vemo.chat.net.Web_CT_ServerLeaveRoom") {
    c.Stored<&Web_CT_ServerLeaveRoom::type>("type");
    c.Stored<&Web_CT_ServerLeaveRoom::rmv_list>("rmv_list");
    c.Stored<&Web_CT_ServerLeaveRoom::srv_cmdid>("srv_cmdid");
}

QX_CLASS(Web_CT_ServerGetRoomMemCnt, "com.vemo.chat.net.Web_CT_ServerGetRoomMemCnt") {
    c.Stored<&Web_CT_ServerGetRoomMemCnt::type>("type");
    c.Stored<&Web_CT_ServerGetRoomMemCnt::group_id>("group_id");
    c.Stored<&Web_CT_ServerGetRoomMemCnt::srv_cmdid>("srv_cmdid");
}

QX_CLASS(Web_CT_Server_Say_Room, "com.vemo.chat.net.Web_CT_Server_Say_Room") {
    c.Stored<&Web_CT_Server_Say_Room::type>("type");
    c.Stored<&Web_CT_Server_Say_Room::group_id>("group_id");
    c.Stored<&Web_CT_Server_Say_Room::chat_info>("chat_info");
    c.Stored<&Web_CT_Server_Say_Room::srv_cmdid>("srv_cmdid");
    c.Stored<&Web_CT_Server_Say_Room::msg_save>("msg_save");
    c.Stored<&Web_CT_Server_Say_Room::msg_cmb>("msg_cmb");
}

QX_CLASS(Web_CT_Server_Notify, "com.vemo.chat.net.Web_CT_Server_Notify") {
    c.Stored<&Web_CT_Server_Notify::type>("type");
    c.Stored<&Web_CT_Server_Notify::notify_info>("notify_info");
    c.Stored<&Web_CT_Server_Notify::save>("save");
    c.Stored<&Web_CT_Server_Notify::instant>("instant");
    c.Stored<&Web_CT_Server_Notify::srv_cmdid>("srv_cmdid");
}

QX_CLASS(Web_CT_Server_SysMsg, "com.vemo.chat.net.Web_CT_Server_SysMsg") {
    c.Stored<&Web_CT_Server_SysMsg::type>("type");
    c.Stored<&Web_CT_Server_SysMsg::notify>("notify");
    c.Stored<&Web_CT_Server_SysMsg::save>("save");
    c.Stored<&Web_CT_Server_SysMsg::player_list>("player_list");
    c.Stored<&Web_CT_Server_SysMsg::srv_cmdid>("srv_cmdid");
}

QX_CLASS(Web_CT_Server_JoinWorld, "com.vemo.chat.net.Web_CT_Server_JoinWorld") {
    c.Stored<&Web_CT_Server_JoinWorld::type>("type");
    c.Stored<&Web_CT_Server_JoinWorld::player_list>("player_list");
    c.Stored<&Web_CT_Server_JoinWorld::srv_cmdid>("srv_cmdid");
}

QX_CLASS(Web_CT_Server_ChangeWorld, "com.vemo.chat.net.Web_CT_Server_ChangeWorld") {
    c.Stored<&Web_CT_Server_ChangeWorld::type>("type");
    c.Stored<&Web_CT_Server_ChangeWorld::player_id>("player_id");
    c.Stored<&Web_CT_Server_ChangeWorld::world_id>("world_id");
    c.Stored<&Web_CT_Server_ChangeWorld::srv_cmdid>("srv_cmdid");
}

QX_CLASS(Web_CT_Server_SayWorld, "com.vemo.chat.net.Web_CT_Server_SayWorld") {
    c.Stored<&Web_CT_Server_SayWorld::type>("type");
    c.Stored<&Web_CT_Server_SayWorld::world_id>("world_id");
    c.Stored<&Web_CT_Server_SayWorld::chat_info>("chat_info");
    c.Stored<&Web_CT_Server_SayWorld::msg_save>("msg_save");
    c.Stored<&Web_CT_Server_SayWorld::srv_cmdid>("srv_cmdid");
}

} // namespace qx
