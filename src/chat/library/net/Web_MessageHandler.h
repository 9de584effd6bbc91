#pragma once

#include "engine/core/Object.h"

namespace qx {

/// Takes the received records, on the main thread. Override the operations for the messages you care about.
class Web_MessageHandler : public Object {
public:
    /// Answers with one empty frame.
    virtual void HandleWebPacket(const struct Web_TC_Ping& msg);
    virtual void HandleWebPacket(const struct Web_TC_Login&) {}
    virtual void HandleWebPacket(const struct Web_TC_Say&) {}
    virtual void HandleWebPacket(const struct Web_TC_Notify2&) {}
    /// Dispatches each element as a "say" of its own.
    virtual void HandleWebPacket(const struct Web_TC_Multi& msg);
    virtual void HandleWebPacket(const struct Web_TC_CreateCligroup&) {}
    virtual void HandleWebPacket(const struct Web_TC_JoinCligroup&) {}
    virtual void HandleWebPacket(const struct Web_TC_JoinCligroupApply&) {}
    virtual void HandleWebPacket(const struct Web_TC_LeaveCligroup&) {}
    virtual void HandleWebPacket(const struct Web_TC_DestoryCligroup&) {}
    virtual void HandleWebPacket(const struct Web_TC_GetCligroupInfo&) {}
    virtual void HandleWebPacket(const struct Web_TC_GetCligroupMsgList&) {}
    virtual void HandleWebPacket(const struct Web_TC_ChangeCligroupName&) {}
    virtual void HandleWebPacket(const struct Web_TC_SetCligroupAdmin&) {}
    virtual void HandleWebPacket(const struct Web_TC_GetCligroupApply&) {}
    virtual void HandleWebPacket(const struct Web_TC_ReplyCligroupJoin&) {}
    virtual void HandleWebPacket(const struct Web_TC_ServerConnect&) {}
    virtual void HandleWebPacket(const struct Web_TC_ServerPlayerLogin&) {}
    virtual void HandleWebPacket(const struct Web_TC_ServerPlayerLogout&) {}
    virtual void HandleWebPacket(const struct Web_TC_ServerJoinWorldChat&) {}
    virtual void HandleWebPacket(const struct Web_TC_ServerJoinRoom&) {}
    virtual void HandleWebPacket(const struct Web_TC_ServerLeaveRoom&) {}
    virtual void HandleWebPacket(const struct Web_TC_ServerGetRoomMemCnt&) {}
    virtual void HandleWebPacket(const struct Web_TC_GetPlayerOfflineMsg&) {}
    virtual void HandleWebPacket(const struct Web_TC_GetPlayerMsgList&) {}
    virtual void HandleWebPacket(const struct Web_TC_GetPlayerRecentMsg&) {}
    virtual void HandleWebPacket(const struct Web_TC_Server_Say_Room&) {}
    virtual void HandleWebPacket(const struct Web_TC_Server_GetRoomMsgList&) {}
    virtual void HandleWebPacket(const struct Web_TC_Server_GetRoomRecentMsgList&) {}
    virtual void HandleWebPacket(const struct Web_TC_Server_Notify&) {}
    virtual void HandleWebPacket(const struct Web_TC_Client_ServerNotify&) {}
    virtual void HandleWebPacket(const struct Web_TC_GetServerNotify&) {}
    virtual void HandleWebPacket(const struct Web_TC_Server_SysMsg&) {}
    virtual void HandleWebPacket(const struct Web_TC_SystemMsg&) {}
    virtual void HandleWebPacket(const struct Web_TC_GetServerSysMsg&) {}
    virtual void HandleWebPacket(const struct Web_TC_OnlineNotify&) {}
    virtual void HandleWebPacket(const struct Web_TC_Server_JoinWorld&) {}
    virtual void HandleWebPacket(const struct Web_TC_Server_ChangeWorld&) {}
    virtual void HandleWebPacket(const struct Web_TC_Server_SayWorld&) {}
};

} // namespace qx
