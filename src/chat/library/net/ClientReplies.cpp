#include "chat/library/net/ClientReplies.h"

#include "chat/library/net/RecordRegistration.h"

namespace qx {

QX_CHAT_RECORD(Web_TC_Ping, type)
QX_CHAT_RECORD(Web_TC_Login, type, client_id, group_info2client)
QX_CHAT_RECORD(Web_TC_Say, type, chat_info, msg_id, time)
QX_CHAT_RECORD(Web_TC_Multi, type, msgs)
QX_CHAT_RECORD(Web_TC_Notify2, type, errcmd, errcode, errmsg, time)
QX_CHAT_RECORD(Web_TC_GetPlayerOfflineMsg, type, msg_list, time)
QX_CHAT_RECORD_AS(Web_TC_GetPlayerMsgList::Message, "Web_TC_GetPlayerMsgList.Message", chat_info, msg_id, time)
QX_CHAT_RECORD(Web_TC_GetPlayerMsgList, type, msg_list, time)
QX_CHAT_RECORD_AS(Web_TC_GetPlayerRecentMsg::Message, "Web_TC_GetPlayerRecentMsg.Message", chat_info, msg_id, time)
QX_CHAT_RECORD(Web_TC_GetPlayerRecentMsg, type, tar_accid, msg_list, time)
QX_CHAT_RECORD(Web_TC_Server_GetRoomMsgList, type, group_id, msg_list)
QX_CHAT_RECORD(Web_TC_Server_GetRoomRecentMsgList, type, group_id, msg_list)
QX_CHAT_RECORD(Web_TC_Client_ServerNotify, type, msg_list, notify_info, time)
QX_CHAT_RECORD(Web_TC_GetServerNotify, type, notify_list, time)
QX_CHAT_RECORD(Web_TC_SystemMsg, type, notify, time)
QX_CHAT_RECORD(Web_TC_GetServerSysMsg, type, msg_list, time)
QX_CHAT_RECORD(Web_TC_OnlineNotify, type, player_id)
QX_CHAT_RECORD(Web_TC_CreateCligroup, type, group_type, group_id, group_name, owner_id, player_list)
QX_CHAT_RECORD(Web_TC_JoinCligroup, type, group_id, player_id, owner_id, inviter, current_num, max_num, group_type,
               time)
QX_CHAT_RECORD(Web_TC_JoinCligroupApply, type, group_id, player_id, inviter, time)
QX_CHAT_RECORD(Web_TC_LeaveCligroup, type, group_id, player_id, current_num, max_num, group_type, time)
QX_CHAT_RECORD(Web_TC_DestoryCligroup, type, group_id, time)
QX_CHAT_RECORD(Web_TC_GetCligroupInfo, type, group_id, owner_id, group_name, max_num, current_num, group_type,
               latest_msgid, time, player_list, admin_list)
QX_CHAT_RECORD_AS(Web_TC_GetCligroupMsgList::Msg, "Web_TC_GetCligroupMsgList.Msg", chat_info, time, msg_id)
QX_CHAT_RECORD(Web_TC_GetCligroupMsgList, type, group_id, time, msg_list)
QX_CHAT_RECORD(Web_TC_ChangeCligroupName, type, group_id, group_name, time)
QX_CHAT_RECORD(Web_TC_SetCligroupAdmin, type, group_id, player_id, operator_id, set, time)
QX_CHAT_RECORD_AS(Web_TC_GetCligroupApply::Apply, "Web_TC_GetCligroupApply.Apply", playerid, inviter, time)
QX_CHAT_RECORD(Web_TC_GetCligroupApply, type, group_id, join_apply, time)
QX_CHAT_RECORD(Web_TC_ReplyCligroupJoin, type, group_id, player_id, time)

} // namespace qx
