#include "chat/library/net/Web_PacketManager_Client.h"

#include "chat/library/net/ClientReplies.h"

namespace qx {

void Web_PacketManager_Client::RegisterAllParseHandler() {
    Web_PacketManager::RegisterAllParseHandler();
    RegisterHandle<Web_TC_Ping>();
    RegisterHandle<Web_TC_Login>();
    RegisterHandle<Web_TC_Say>();
    RegisterHandle<Web_TC_Multi>();
    RegisterHandle<Web_TC_Notify2>();
    RegisterHandle<Web_TC_GetPlayerOfflineMsg>();
    RegisterHandle<Web_TC_GetPlayerMsgList>();
    RegisterHandle<Web_TC_GetPlayerRecentMsg>();
    RegisterHandle<Web_TC_Server_GetRoomMsgList>();
    RegisterHandle<Web_TC_Server_GetRoomRecentMsgList>();
    RegisterHandle<Web_TC_Client_ServerNotify>();
    RegisterHandle<Web_TC_GetServerNotify>();
    RegisterHandle<Web_TC_SystemMsg>();
    RegisterHandle<Web_TC_GetServerSysMsg>();
    RegisterHandle<Web_TC_OnlineNotify>();
    RegisterHandle<Web_TC_CreateCligroup>();
    RegisterHandle<Web_TC_JoinCligroup>();
    RegisterHandle<Web_TC_JoinCligroupApply>();
    RegisterHandle<Web_TC_LeaveCligroup>();
    RegisterHandle<Web_TC_DestoryCligroup>();
    RegisterHandle<Web_TC_GetCligroupInfo>();
    RegisterHandle<Web_TC_GetCligroupMsgList>();
    RegisterHandle<Web_TC_ChangeCligroupName>();
    RegisterHandle<Web_TC_SetCligroupAdmin>();
    RegisterHandle<Web_TC_GetCligroupApply>();
    RegisterHandle<Web_TC_ReplyCligroupJoin>();
}

} // namespace qx
