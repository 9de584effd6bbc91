#include "chat/library/net/ServerRequests.h"

#include "chat/library/net/RecordRegistration.h"

namespace qx {

QX_CHAT_RECORD(Web_CT_ServerConnect, type, verify_code, salt)
QX_CHAT_RECORD(Web_CT_ServerPlayerLogin, type, accid)
QX_CHAT_RECORD(Web_CT_ServerPlayerLogout, type, accid)
QX_CHAT_RECORD(Web_CT_ServerJoinWorldChat, type, player_id, group_id)
QX_CHAT_RECORD(Web_CT_ServerJoinRoom, type, player_id, group_list, srv_cmdid)
QX_CHAT_RECORD(Web_CT_ServerLeaveRoom, type, rmv_list, srv_cmdid)
QX_CHAT_RECORD(Web_CT_ServerGetRoomMemCnt, type, group_id, srv_cmdid)
QX_CHAT_RECORD(Web_CT_Server_Say_Room, type, group_id, chat_info, srv_cmdid, msg_save, msg_cmb)
QX_CHAT_RECORD(Web_CT_Server_Notify, type, notify_info, save, instant, srv_cmdid)
QX_CHAT_RECORD(Web_CT_Server_SysMsg, type, notify, save, player_list, srv_cmdid)
QX_CHAT_RECORD(Web_CT_Server_JoinWorld, type, player_list, srv_cmdid)
QX_CHAT_RECORD(Web_CT_Server_ChangeWorld, type, player_id, world_id, srv_cmdid)
QX_CHAT_RECORD(Web_CT_Server_SayWorld, type, world_id, chat_info, msg_save, srv_cmdid)

} // namespace qx
