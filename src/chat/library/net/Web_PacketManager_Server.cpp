#include "chat/library/net/Web_PacketManager_Server.h"

#include "chat/library/net/ClientReplies.h"
#include "chat/library/net/ServerReplies.h"

namespace qx {

void Web_PacketManager_Server::RegisterAllParseHandler() {
    Web_PacketManager::RegisterAllParseHandler();
    RegisterHandle<Web_TC_Ping>("ping");
    RegisterHandle<Web_TC_ServerConnect>("server_connect");
    RegisterHandle<Web_TC_ServerPlayerLogin>("server_player_login");
    RegisterHandle<Web_TC_ServerPlayerLogout>("server_player_logout");
    RegisterHandle<Web_TC_ServerJoinWorldChat>("server_join_worldchat");
    RegisterHandle<Web_TC_ServerJoinRoom>("server_join_room");
    RegisterHandle<Web_TC_ServerLeaveRoom>("server_leave_room");
    RegisterHandle<Web_TC_ServerGetRoomMemCnt>("server_get_room_memcnt");
    RegisterHandle<Web_TC_Server_Notify>("server_notify");
    RegisterHandle<Web_TC_Server_SysMsg>("server_sysmsg");
    RegisterHandle<Web_TC_Server_JoinWorld>("server_join_world");
    RegisterHandle<Web_TC_Server_ChangeWorld>("server_change_world");
    RegisterHandle<Web_TC_Server_SayWorld>("server_say_world");
    RegisterHandle<Web_TC_Server_Say_Room>("server_say_room");
}

} // namespace qx
