#include "chat/library/net/ServerReplies.h"

#include "chat/library/net/RecordRegistration.h"

namespace qx {

QX_CHAT_RECORD(Web_TC_ServerConnect, type)
QX_CHAT_RECORD(Web_TC_ServerPlayerLogin, type, accid, token)
QX_CHAT_RECORD(Web_TC_ServerPlayerLogout, type)
QX_CHAT_RECORD(Web_TC_ServerJoinWorldChat, player_id)
QX_CHAT_RECORD(Web_TC_ServerJoinRoom, type, time, srv_cmdid)
QX_CHAT_RECORD(Web_TC_ServerLeaveRoom, type, srv_cmdid, time)
QX_CHAT_RECORD(Web_TC_ServerGetRoomMemCnt, type, group_id, mem_cnt, srv_cmdid, time)
QX_CHAT_RECORD(Web_TC_Server_Notify, type, srv_cmdid, time)
QX_CHAT_RECORD(Web_TC_Server_SysMsg, type, srv_cmdid, time)
QX_CHAT_RECORD(Web_TC_Server_JoinWorld, type, srv_cmdid, time, result)
QX_CHAT_RECORD(Web_TC_Server_ChangeWorld, type, srv_cmdid, time, success)
QX_CHAT_RECORD(Web_TC_Server_SayWorld, type, srv_cmdid, time, success)
QX_CHAT_RECORD(Web_TC_Server_Say_Room, type, srv_cmdid, time)

} // namespace qx
