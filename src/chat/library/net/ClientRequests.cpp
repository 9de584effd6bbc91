#include "chat/library/net/ClientRequests.h"

#include "chat/library/net/RecordRegistration.h"

namespace qx {

QX_CHAT_RECORD(Web_CT_Login, type, usr_name, accid, token, proj_name, version)
QX_CHAT_RECORD(Web_CT_Say_PlayerList, type, player_list, chat_info, srv_cmdid)
QX_CHAT_RECORD(Web_CT_GetPlayerOfflineMsg, type)
QX_CHAT_RECORD(Web_CT_GetPlayerRecentMsg, type, tar_accid, cnt)
QX_CHAT_RECORD(Web_CT_GetPlayerMsgList, type, tar_accid, start_msgid, end_msgid)
QX_CHAT_RECORD(Web_CT_Server_GetRoomMsgList, type, group_id, start_msgid, end_msgid)
QX_CHAT_RECORD(Web_CT_Server_GetRoomRecentMsgList, type, group_id, cnt)
QX_CHAT_RECORD(Web_CT_GetServerNotify, type)
QX_CHAT_RECORD(Web_CT_GetServerSysMsg, type)
QX_CHAT_RECORD(Web_CT_CreateCligroup, type, player_list, group_name)
QX_CHAT_RECORD(Web_CT_JoinCligroup, type, player_id, group_id)
QX_CHAT_RECORD(Web_CT_LeaveCligroup, type, player_id, group_id)
QX_CHAT_RECORD(Web_CT_SayCligroup, type, group_id, chat_info)
QX_CHAT_RECORD(Web_CT_DestoryCligroup, type, group_id)
QX_CHAT_RECORD(Web_CT_GetCligroupInfo, type, group_id)
QX_CHAT_RECORD(Web_CT_GetCligroupMsgList, type, group_id, start_msgid, end_msgid)
QX_CHAT_RECORD(Web_CT_ChangeCligroupName, type, group_id, group_name)
QX_CHAT_RECORD(Web_CT_SetCligroupAdmin, type, group_id, player_id, set)
QX_CHAT_RECORD(Web_CT_GetCligroupApply, type, group_id)
QX_CHAT_RECORD(Web_CT_ReplyCligroupJoin, type, group_id, player_id, agree)

} // namespace qx
