/*
 * Registers the request structs under their full dotted class names, tying each member to a key
 * given as text. Every request begins with `type`, and several have nothing else. Most have a
 * reply of the same name with TC in place of CT, whose fields often differ, so the two sides have
 * to be changed with an eye on each other. A member without a line here has no registered key.
 */
#include "chat/library/net/ClientRequests.h"

#include "engine/script/Registry.h"

namespace qx {

// `accid` and `token` are registered for this request alone; the others do not repeat them.
QX_CLASS(Web_CT_Login, "com.vemo.chat.net.Web_CT_Login") {
    c.Stored<&Web_CT_Login::type>("type");
    c.Stored<&Web_CT_Login::usr_name>("usr_name");
    c.Stored<&Web_CT_Login::accid>("accid");
    c.Stored<&Web_CT_Login::token>("token");
    c.Stored<&Web_CT_Login::proj_name>("proj_name");
    c.Stored<&Web_CT_Login::version>("version");
}

// Addresses a list of players in one request, and is the only one with a `srv_cmdid`.
QX_CLASS(Web_CT_Say_PlayerList, "com.vemo.chat.net.Web_CT_Say_PlayerList") {
    c.Stored<&Web_CT_Say_PlayerList::type>("type");
    c.Stored<&Web_CT_Say_PlayerList::player_list>("player_list");
    c.Stored<&Web_CT_Say_PlayerList::chat_info>("chat_info");
    c.Stored<&Web_CT_Say_PlayerList::srv_cmdid>("srv_cmdid");
}

QX_CLASS(Web_CT_GetPlayerOfflineMsg, "com.vemo.chat.net.Web_CT_GetPlayerOfflineMsg") {
    c.Stored<&Web_CT_GetPlayerOfflineMsg::type>("type");
}

// Asks by count, through `cnt`, while Web_CT_GetPlayerMsgList asks by a pair of message ids. Both
// name the other party in `tar_accid`.
QX_CLASS(Web_CT_GetPlayerRecentMsg, "com.vemo.chat.net.Web_CT_GetPlayerRecentMsg") {
    c.Stored<&Web_CT_GetPlayerRecentMsg::type>("type");
    c.Stored<&Web_CT_GetPlayerRecentMsg::tar_accid>("tar_accid");
    c.Stored<&Web_CT_GetPlayerRecentMsg::cnt>("cnt");
}

QX_CLASS(Web_CT_GetPlayerMsgList, "com.vemo.chat.net.Web_CT_GetPlayerMsgList") {
    c.Stored<&Web_CT_GetPlayerMsgList::type>("type");
    c.Stored<&Web_CT_GetPlayerMsgList::tar_accid>("tar_accid");
    c.Stored<&Web_CT_GetPlayerMsgList::start_msgid>("start_msgid");
    c.Stored<&Web_CT_GetPlayerMsgList::end_msgid>("end_msgid");
}

// The same id pair as for a player's messages, but keyed by `group_id` instead of `tar_accid`.
QX_CLASS(Web_CT_Server_GetRoomMsgList, "com.vemo.chat.net.Web_CT_Server_GetRoomMsgList") {
    c.Stored<&Web_CT_Server_GetRoomMsgList::type>("type");
    c.Stored<&Web_CT_Server_GetRoomMsgList::group_id>("group_id");
    c.Stored<&Web_CT_Server_GetRoomMsgList::start_msgid>("start_msgid");
    c.Stored<&Web_CT_Server_GetRoomMsgList::end_msgid>("end_msgid");
}

QX_CLASS(Web_CT_Server_GetRoomRecentMsgList, "com.vemo.chat.net.Web_CT_Server_GetRoomRecentMsgList") {
    c.Stored<&Web_CT_Server_GetRoomRecentMsgList::type>("type");
    c.Stored<&Web_CT_Server_GetRoomRecentMsgList::group_id>("group_id");
    c.Stored<&Web_CT_Server_GetRoomRecentMsgList::cnt>("cnt");
}

// With `type` as its only field, the request cannot narrow what it asks for; the same holds for
// Web_CT_GetServerSysMsg and Web_CT_GetPlayerOfflineMsg.
QX_CLASS(Web_CT_GetServerNotify, "com.vemo.chat.net.Web_CT_GetServerNotify") {
    c.Stored<&Web_CT_GetServerNotify::type>("type");
}

QX_CLASS(Web_CT_GetServerSysMsg, "com.vemo.chat.net.Web_CT_GetServerSysMsg") {
    c.Stored<&Web_CT_GetServerSysMsg::type>("type");
}

// Has no `group_id`, as the group does not exist yet; Web_TC_CreateCligroup is where the id
// appears.
QX_CLASS(Web_CT_CreateCligroup, "com.vemo.chat.net.Web_CT_CreateCligroup") {
    c.Stored<&Web_CT_CreateCligroup::type>("type");
    c.Stored<&Web_CT_CreateCligroup::player_list>("player_list");
    c.Stored<&Web_CT_CreateCligroup::group_name>("group_name");
}

QX_CLASS(Web_CT_JoinCligroup, "com.vemo.chat.net.Web_CT_JoinCligroup") {
    c.Stored<&Web_CT_JoinCligroup::type>("type");
    c.Stored<&Web_CT_JoinCligroup::player_id>("player_id");
    c.Stored<&Web_CT_JoinCligroup::group_id>("group_id");
}

// The same fields as Web_CT_JoinCligroup, so only `type` and the class distinguish joining from
// leaving.
QX_CLASS(Web_CT_LeaveCligroup, "com.vemo.chat.net.Web_CT_LeaveCligroup") {
    c.Stored<&Web_CT_LeaveCligroup::type>("type");
    c.Stored<&Web_CT_LeaveCligroup::player_id>("player_id");
    c.Stored<&Web_CT_LeaveCligroup::group_id>("group_id");
}

// No reply here bears a matching name, and the request holds no message id.
QX_CLASS(Web_CT_SayCligroup, "com.vemo.chat.net.Web_CT_SayCligroup") {
    c.Stored<&Web_CT_SayCligroup::type>("type");
    c.Stored<&Web_CT_SayCligroup::group_id>("group_id");
    c.Stored<&Web_CT_SayCligroup::chat_info>("chat_info");
}

// The class name keeps its own spelling, as on the reply side; the text has to match the one that
// is looked up, letter for letter.
QX_CLASS(Web_CT_DestoryCligroup, "com.vemo.chat.net.Web_CT_DestoryCligroup") {
    c.Stored<&Web_CT_DestoryCligroup::type>("type");
    c.Stored<&Web_CT_DestoryCligroup::group_id>("group_id");
}

QX_CLASS(Web_CT_GetCligroupInfo, "com.vemo.chat.net.Web_CT_GetCligroupInfo") {
    c.Stored<&Web_CT_GetCligroupInfo::type>("type");
    c.Stored<&Web_CT_GetCligroupInfo::group_id>("group_id");
}

// Fetches by an id pair; there is no variant by count for these groups, as there is for rooms and
// players.
QX_CLASS(Web_CT_GetCligroupMsgList, "com.vemo.chat.net.Web_CT_GetCligroupMsgList") {
    c.Stored<&Web_CT_GetCligroupMsgList::type>("type");
    c.Stored<&Web_CT_GetCligroupMsgList::group_id>("group_id");
    c.Stored<&Web_CT_GetCligroupMsgList::start_msgid>("start_msgid");
    c.Stored<&Web_CT_GetCligroupMsgList::end_msgid>("end_msgid");
}

QX_CLASS(Web_CT_ChangeCligroupName, "com.vemo.chat.net.Web_CT_ChangeCligroupName") {
    c.Stored<&Web_CT_ChangeCligroupName::type>("type");
    c.Stored<&Web_CT_ChangeCligroupName::group_id>("group_id");
    c.Stored<&Web_CT_ChangeCligroupName::group_name>("group_name");
}

// One request covers both directions, with `set` telling them apart. The reply adds `operator_id`
// and `time`.
QX_CLASS(Web_CT_SetCligroupAdmin, "com.vemo.chat.net.Web_CT_SetCligroupAdmin") {
    c.Stored<&Web_CT_SetCligroupAdmin::type>("type");
    c.Stored<&Web_CT_SetCligroupAdmin::group_id>("group_id");
    c.Stored<&Web_CT_SetCligroupAdmin::player_id>("player_id");
    c.Stored<&Web_CT_SetCligroupAdmin::set>("set");
}

QX_CLASS(Web_CT_GetCligroupApply, "com.vemo.chat.net.Web_CT_GetCligroupApply") {
    c.Stored<&Web_CT_GetCligroupApply::type>("type");
    c.Stored<&Web_CT_GetCligroupApply::group_id>("group_id");
}

// `agree` carries the decision on one player's application. Since the reply does not repeat it, a
// caller that needs the outcome later has to keep it.
QX_CLASS(Web_CT_ReplyCligroupJoin, "com.vemo.chat.net.Web_CT_ReplyCligroupJoin") {
    c.Stored<&Web_CT_ReplyCligroupJoin::type>("type");
    c.Stored<&Web_CT_ReplyCligroupJoin::group_id>("group_id");
    c.Stored<&Web_CT_ReplyCligroupJoin::player_id>("player_id");
    c.Stored<&Web_CT_ReplyCligroupJoin::agree>("agree");
}

} // namespace qx
