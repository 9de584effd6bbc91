/*
 * Registers the reply structs, and the message types nested in them, under their full dotted class
 * names, so that each can be found by name and its fields by key. Each block ties a member pointer
 * to a key given as text, in the order in which the header declares the members. Key and member
 * are separate: renaming a member leaves its key alone, and a new member stays unregistered until
 * it gets a line here. NAME is registered nowhere, being a constant of the class; the `type` field
 * is what an object itself carries.
 */
#include "chat/library/net/ClientReplies.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(Web_TC_Ping, "com.vemo.chat.net.Web_TC_Ping") {
    c.Stored<&Web_TC_Ping::type>("type");
}

// `group_info2client` is the one map among these replies: its values are Group_Info objects, where
// the other collections are lists.
QX_CLASS(Web_TC_Login, "com.vemo.chat.net.Web_TC_Login") {
    c.Stored<&Web_TC_Login::type>("type");
    c.Stored<&Web_TC_Login::client_id>("client_id");
    c.Stored<&Web_TC_Login::group_info2client>("group_info2client");
}

// These fields also describe the entries of Web_TC_Multi, so a key changed here changes for single
// and for bundled messages alike.
QX_CLASS(Web_TC_Say, "com.vemo.chat.net.Web_TC_Say") {
    c.Stored<&Web_TC_Say::type>("type");
    c.Stored<&Web_TC_Say::chat_info>("chat_info");
    c.Stored<&Web_TC_Say::msg_id>("msg_id");
    c.Stored<&Web_TC_Say::time>("time");
}

QX_CLASS(Web_TC_Multi, "com.vemo.chat.net.Web_TC_Multi") {
    c.Stored<&Web_TC_Multi::type>("type");
    c.Stored<&Web_TC_Multi::msgs>("msgs");
}

// `errmsg` is a Value, while the fields around it are text, so code that reads it has to look at
// what kind of value it holds before using it as a string.
QX_CLASS(Web_TC_Notify2, "com.vemo.chat.net.Web_TC_Notify2") {
    c.Stored<&Web_TC_Notify2::type>("type");
    c.Stored<&Web_TC_Notify2::errcmd>("errcmd");
    c.Stored<&Web_TC_Notify2::errcode>("errcode");
    c.Stored<&Web_TC_Notify2::errmsg>("errmsg");
    c.Stored<&Web_TC_Notify2::time>("time");
}

// The entries are OfflineMessage, a type shared with both room lists and with
// Web_TC_Client_ServerNotify. A change to it reaches all four replies.
QX_CLASS(Web_TC_GetPlayerOfflineMsg, "com.vemo.chat.net.Web_TC_GetPlayerOfflineMsg") {
    c.Stored<&Web_TC_GetPlayerOfflineMsg::type>("type");
    c.Stored<&Web_TC_GetPlayerOfflineMsg::msg_list>("msg_list");
    c.Stored<&Web_TC_GetPlayerOfflineMsg::time>("time");
}

// A nested type needs a registration of its own, and its registered name joins the two parts with
// a dot where C++ writes two colons. The enclosing reply below holds a list of these.
QX_CLASS(Web_TC_GetPlayerMsgList::Message, "com.vemo.chat.net.Web_TC_GetPlayerMsgList.Message") {
    c.Stored<&Web_TC_GetPlayerMsgList::Message::chat_info>("chat_info");
    c.Stored<&Web_TC_GetPlayerMsgList::Message::msg_id>("msg_id");
    c.Stored<&Web_TC_GetPlayerMsgList::Message::time>("time");
}

QX_CLASS(Web_TC_GetPlayerMsgList, "com.vemo.chat.net.Web_TC_GetPlayerMsgList") {
    c.Stored<&Web_TC_GetPlayerMsgList::type>("type");
    c.Stored<&Web_TC_GetPlayerMsgList::msg_list>("msg_list");
    c.Stored<&Web_TC_GetPlayerMsgList::time>("time");
}

// Has the same three fields as the Message of Web_TC_GetPlayerMsgList but is a distinct C++ type.
// A field added to one does not appear in the other, so both blocks and both structs have to be
// kept in step by hand.
QX_CLASS(Web_TC_GetPlayerRecentMsg::Message, "com.vemo.chat.net.Web_TC_GetPlayerRecentMsg.Message") {
    c.Stored<&Web_TC_GetPlayerRecentMsg::Message::chat_info>("chat_info");
    c.Stored<&Web_TC_GetPlayerRecentMsg::Message::msg_id>("msg_id");
    c.Stored<&Web_TC_GetPlayerRecentMsg::Message::time>("time");
}

// Unlike Web_TC_GetPlayerMsgList, this reply names the other party in `tar_accid`, so a receiver
// can tell which conversation the list belongs to without remembering its request.
QX_CLASS(Web_TC_GetPlayerRecentMsg, "com.vemo.chat.net.Web_TC_GetPlayerRecentMsg") {
    c.Stored<&Web_TC_GetPlayerRecentMsg::type>("type");
    c.Stored<&Web_TC_GetPlayerRecentMsg::tar_accid>("tar_accid");
    c.Stored<&Web_TC_GetPlayerRecentMsg::msg_list>("msg_list");
    c.Stored<&Web_TC_GetPlayerRecentMsg::time>("time");
}

QX_CLASS(Web_TC_Server_GetRoomMsgList, "com.vemo.chat.net.Web_TC_Server_GetRoomMsgList") {
    c.Stored<&Web_TC_Server_GetRoomMsgList::type>("type");
    c.Stored<&Web_TC_Server_GetRoomMsgList::group_id>("group_id");
    c.Stored<&Web_TC_Server_GetRoomMsgList::msg_list>("msg_list");
}

// The fields equal those of Web_TC_Server_GetRoomMsgList; only the class and its NAME tell the two
// replies apart. Neither has a `time` of its own.
QX_CLASS(Web_TC_Server_GetRoomRecentMsgList, "com.vemo.chat.net.Web_TC_Server_GetRoomRecentMsgList") {
    c.Stored<&Web_TC_Server_GetRoomRecentMsgList::type>("type");
    c.Stored<&Web_TC_Server_GetRoomRecentMsgList::group_id>("group_id");
    c.Stored<&Web_TC_Server_GetRoomRecentMsgList::msg_list>("msg_list");
}

// Carries a message list and a separate `notify_info` text side by side, so a reader has to
// consider both.
QX_CLASS(Web_TC_Client_ServerNotify, "com.vemo.chat.net.Web_TC_Client_ServerNotify") {
    c.Stored<&Web_TC_Client_ServerNotify::type>("type");
    c.Stored<&Web_TC_Client_ServerNotify::msg_list>("msg_list");
    c.Stored<&Web_TC_Client_ServerNotify::notify_info>("notify_info");
    c.Stored<&Web_TC_Client_ServerNotify::time>("time");
}

// The list key is `notify_list` here, whereas Web_TC_GetServerSysMsg uses `msg_list` for its own
// entries.
QX_CLASS(Web_TC_GetServerNotify, "com.vemo.chat.net.Web_TC_GetServerNotify") {
    c.Stored<&Web_TC_GetServerNotify::type>("type");
    c.Stored<&Web_TC_GetServerNotify::notify_list>("notify_list");
    c.Stored<&Web_TC_GetServerNotify::time>("time");
}

QX_CLASS(Web_TC_SystemMsg, "com.vemo.chat.net.Web_TC_SystemMsg") {
    c.Stored<&Web_TC_SystemMsg::type>("type");
    c.Stored<&Web_TC_SystemMsg::notify>("notify");
    c.Stored<&Web_TC_SystemMsg::time>("time");
}

QX_CLASS(Web_TC_GetServerSysMsg, "com.vemo.chat.net.Web_TC_GetServerSysMsg") {
    c.Stored<&Web_TC_GetServerSysMsg::type>("type");
    c.Stored<&Web_TC_GetServerSysMsg::msg_list>("msg_list");
    c.Stored<&Web_TC_GetServerSysMsg::time>("time");
}

QX_CLASS(Web_TC_OnlineNotify, "com.vemo.chat.net.Web_TC_OnlineNotify") {
    c.Stored<&Web_TC_OnlineNotify::type>("type");
    c.Stored<&Web_TC_OnlineNotify::player_id>("player_id");
}

// `group_type` is text in this reply but an int in the join, leave and info replies, so the same
// key needs different handling depending on the class.
QX_CLASS(Web_TC_CreateCligroup, "com.vemo.chat.net.Web_TC_CreateCligroup") {
    c.Stored<&Web_TC_CreateCligroup::type>("type");
    c.Stored<&Web_TC_CreateCligroup::group_type>("group_type");
    c.Stored<&Web_TC_CreateCligroup::group_id>("group_id");
    c.Stored<&Web_TC_CreateCligroup::group_name>("group_name");
    c.Stored<&Web_TC_CreateCligroup::owner_id>("owner_id");
    c.Stored<&Web_TC_CreateCligroup::player_list>("player_list");
}

QX_CLASS(Web_TC_JoinCligroup, "com.vemo.chat.net.Web_TC_JoinCligroup") {
    c.Stored<&Web_TC_JoinCligroup::type>("type");
    c.Stored<&Web_TC_JoinCligroup::group_id>("group_id");
    c.Stored<&Web_TC_JoinCligroup::player_id>("player_id");
    c.Stored<&Web_TC_JoinCligroup::owner_id>("owner_id");
    c.Stored<&Web_TC_JoinCligroup::inviter>("inviter");
    c.Stored<&Web_TC_JoinCligroup::current_num>("current_num");
    c.Stored<&Web_TC_JoinCligroup::max_num>("max_num");
    c.Stored<&Web_TC_JoinCligroup::group_type>("group_type");
    c.Stored<&Web_TC_JoinCligroup::time>("time");
}

// Has neither the counts nor the `owner_id` of Web_TC_JoinCligroup, so the size of a group cannot
// be updated from it.
QX_CLASS(Web_TC_JoinCligroupApply, "com.vemo.chat.net.Web_TC_JoinCligroupApply") {
    c.Stored<&Web_TC_JoinCligroupApply::type>("type");
    c.Stored<&Web_TC_JoinCligroupApply::group_id>("group_id");
    c.Stored<&Web_TC_JoinCligroupApply::player_id>("player_id");
    c.Stored<&Web_TC_JoinCligroupApply::inviter>("inviter");
    c.Stored<&Web_TC_JoinCligroupApply::time>("time");
}

// Matches Web_TC_JoinCligroup without `owner_id` and `inviter`; both bring the current and the
// maximum number as ints.
QX_CLASS(Web_TC_LeaveCligroup, "com.vemo.chat.net.Web_TC_LeaveCligroup") {
    c.Stored<&Web_TC_LeaveCligroup::type>("type");
    c.Stored<&Web_TC_LeaveCligroup::group_id>("group_id");
    c.Stored<&Web_TC_LeaveCligroup::player_id>("player_id");
    c.Stored<&Web_TC_LeaveCligroup::current_num>("current_num");
    c.Stored<&Web_TC_LeaveCligroup::max_num>("max_num");
    c.Stored<&Web_TC_LeaveCligroup::group_type>("group_type");
    c.Stored<&Web_TC_LeaveCligroup::time>("time");
}

// The registered name repeats the spelling of the C++ class, while the message name in the header
// is "destroy_cligroup". The two strings are independent, so neither can be derived from the
// other.
QX_CLASS(Web_TC_DestoryCligroup, "com.vemo.chat.net.Web_TC_DestoryCligroup") {
    c.Stored<&Web_TC_DestoryCligroup::type>("type");
    c.Stored<&Web_TC_DestoryCligroup::group_id>("group_id");
    c.Stored<&Web_TC_DestoryCligroup::time>("time");
}

QX_CLASS(Web_TC_GetCligroupInfo, "com.vemo.chat.net.Web_TC_GetCligroupInfo") {
    c.Stored<&Web_TC_GetCligroupInfo::type>("type");
    c.Stored<&Web_TC_GetCligroupInfo::group_id>("group_id");
    c.Stored<&Web_TC_GetCligroupInfo::owner_id>("owner_id");
    c.Stored<&Web_TC_GetCligroupInfo::group_name>("group_name");
    c.Stored<&Web_TC_GetCligroupInfo::max_num>("max_num");
    c.Stored<&Web_TC_GetCligroupInfo::current_num>("current_num");
    c.Stored<&Web_TC_GetCligroupInfo::group_type>("group_type");
    c.Stored<&Web_TC_GetCligroupInfo::latest_msgid>("latest_msgid");
    c.Stored<&Web_TC_GetCligroupInfo::time>("time");
    c.Stored<&Web_TC_GetCligroupInfo::player_list>("player_list");
    c.Stored<&Web_TC_GetCligroupInfo::admin_list>("admin_list");
}

// `msg_id` is an int here, while in both Message types above it is text. Code shared between
// player and group messages has to convert one of them.
QX_CLASS(Web_TC_GetCligroupMsgList::Msg, "com.vemo.chat.net.Web_TC_GetCligroupMsgList.Msg") {
    c.Stored<&Web_TC_GetCligroupMsgList::Msg::chat_info>("chat_info");
    c.Stored<&Web_TC_GetCligroupMsgList::Msg::time>("time");
    c.Stored<&Web_TC_GetCligroupMsgList::Msg::msg_id>("msg_id");
}

QX_CLASS(Web_TC_GetCligroupMsgList, "com.vemo.chat.net.Web_TC_GetCligroupMsgList") {
    c.Stored<&Web_TC_GetCligroupMsgList::type>("type");
    c.Stored<&Web_TC_GetCligroupMsgList::group_id>("group_id");
    c.Stored<&Web_TC_GetCligroupMsgList::time>("time");
    c.Stored<&Web_TC_GetCligroupMsgList::msg_list>("msg_list");
}

QX_CLASS(Web_TC_ChangeCligroupName, "com.vemo.chat.net.Web_TC_ChangeCligroupName") {
    c.Stored<&Web_TC_ChangeCligroupName::type>("type");
    c.Stored<&Web_TC_ChangeCligroupName::group_id>("group_id");
    c.Stored<&Web_TC_ChangeCligroupName::group_name>("group_name");
    c.Stored<&Web_TC_ChangeCligroupName::time>("time");
}

QX_CLASS(Web_TC_SetCligroupAdmin, "com.vemo.chat.net.Web_TC_SetCligroupAdmin") {
    c.Stored<&Web_TC_SetCligroupAdmin::type>("type");
    c.Stored<&Web_TC_SetCligroupAdmin::group_id>("group_id");
    c.Stored<&Web_TC_SetCligroupAdmin::player_id>("player_id");
    c.Stored<&Web_TC_SetCligroupAdmin::operator_id>("operator_id");
    c.Stored<&Web_TC_SetCligroupAdmin::set>("set");
    c.Stored<&Web_TC_SetCligroupAdmin::time>("time");
}

// The key is `playerid`, without the underscore that the group replies use in `player_id`. A
// lookup by the usual key would not find this field.
QX_CLASS(Web_TC_GetCligroupApply::Apply, "com.vemo.chat.net.Web_TC_GetCligroupApply.Apply") {
    c.Stored<&Web_TC_GetCligroupApply::Apply::playerid>("playerid");
    c.Stored<&Web_TC_GetCligroupApply::Apply::inviter>("inviter");
    c.Stored<&Web_TC_GetCligroupApply::Apply::time>("time");
}

// The applications stand under `join_apply`, not under `msg_list` as in the message replies.
QX_CLASS(Web_TC_GetCligroupApply, "com.vemo.chat.net.Web_TC_GetCligroupApply") {
    c.Stored<&Web_TC_GetCligroupApply::type>("type");
    c.Stored<&Web_TC_GetCligroupApply::group_id>("group_id");
    c.Stored<&Web_TC_GetCligroupApply::join_apply>("join_apply");
    c.Stored<&Web_TC_GetCligroupApply::time>("time");
}

// Names the group and the player but holds no field for the decision itself; `agree` exists only
// in the request, Web_CT_ReplyCligroupJoin.
QX_CLASS(Web_TC_ReplyCligroupJoin, "com.vemo.chat.net.Web_TC_ReplyCligroupJoin") {
    c.Stored<&Web_TC_ReplyCligroupJoin::type>("type");
    c.Stored<&Web_TC_ReplyCligroupJoin::group_id>("group_id");
    c.Stored<&Web_TC_ReplyCligroupJoin::player_id>("player_id");
    c.Stored<&Web_TC_ReplyCligroupJoin::time>("time");
}

} // namespace qx
