#include "chat/library/net/Web_PacketManager_Server.h"

#include "chat/library/net/ClientReplies.h"
#include "chat/library/net/ServerReplies.h"

namespace qx {

void Web_PacketManager_Server::RegisterAllParseHandler() {
    Web_PacketManager::RegisterAllParseHandler();
    RegisterHandle<Web_TC_Ping>();
    RegisterHandle<Web_TC_ServerConnect>();
    RegisterHandle<Web_TC_ServerPlayerLogin>();
    RegisterHandle<Web_TC_ServerPlayerLogout>();
    RegisterHandle<Web_TC_ServerJoinWorldChat>();
    RegisterHandle<Web_TC_ServerJoinRoom>();
    RegisterHandle<Web_TC_ServerLeaveRoom>();
    RegisterHandle<Web_TC_ServerGetRoomMemCnt>();
    RegisterHandle<Web_TC_Server_Notify>();
    RegisterHandle<Web_TC_Server_SysMsg>();
    RegisterHandle<Web_TC_Server_JoinWorld>();
    RegisterHandle<Web_TC_Server_ChangeWorld>();
    RegisterHandle<Web_TC_Server_SayWorld>();
    RegisterHandle<Web_TC_Server_Say_Room>();
}

} // namespace qx
