#include "chat/library/net/Web_PacketManager_Client.h"

#include "chat/library/net/ClientReplies.h"

namespace qx {

void Web_PacketManager_Client::RegisterAllParseHandler() {
    Web_PacketManager::RegisterAllParseHandler();
    RegisterHandle<Web_TC_Ping>("ping");
    RegisterHandle<Web_TC_Login>("login");
    RegisterHandle<Web_TC_Say>("say");
    RegisterHandle<Web_TC_Multi>("multi");
    RegisterHandle<Web_TC_Notify2>("notify2");
    RegisterHandle<Web_TC_GetPlayerOfflineMsg>("get_player_offline_msglist");
    RegisterHandle<Web_TC_GetPlayerMsgList>("get_player_msglist");
    RegisterHandle<Web_TC_GetPlayerRecentMsg>("get_player_recent_msglist");
    RegisterHandle<Web_TC_Server_GetRoomMsgList>("get_room_msglist");
    RegisterHandle<Web_TC_Server_GetRoomRecentMsgList>("get_room_recent_msglist");
    RegisterHandle<Web_TC_Client_ServerNotify>("server_notify");
    RegisterHandle<Web_TC_GetServerNotify>("get_notify");
    RegisterHandle<Web_TC_SystemMsg>("sysmsg");
    RegisterHandle<Web_TC_GetServerSysMsg>("get_sysmsg_list");
    RegisterHandle<Web_TC_OnlineNotify>("online_notify");
    RegisterHandle<Web_TC_CreateCligroup>("create_cligroup");
    RegisterHandle<Web_TC_JoinCligroup>("join_cligroup");
    RegisterHandle<Web_TC_JoinCligroupApply>("join_cligroup_apply");
    RegisterHandle<Web_TC_LeaveCligroup>("leave_cligroup");
    RegisterHandle<Web_TC_DestoryCligroup>("destroy_cligroup");
    RegisterHandle<Web_TC_GetCligroupInfo>("get_cligroupinfo");
    RegisterHandle<Web_TC_GetCligroupMsgList>("get_cligroup_msglist");
    RegisterHandle<Web_TC_ChangeCligroupName>("change_cligroup_name");
    RegisterHandle<Web_TC_SetCligroupAdmin>("set_cligroup_admin");
    RegisterHandle<Web_TC_GetCligroupApply>("get_cligroup_apply");
    RegisterHandle<Web_TC_ReplyCligroupJoin>("reply_cligroup_join");
}

} // namespace qx
