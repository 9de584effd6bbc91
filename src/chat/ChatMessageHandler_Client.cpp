/*
 * Hands parsed chat replies to ChatClient, one overload per reply type. Client's dispatch loop
 * reaches these overloads with one message at a time, after the packet manager has turned the text
 * into a record. Each overload passes its script hook first and then forwards the record or logs
 * it. Histories go on only when they hold messages, so the history callbacks are never run for an
 * empty list.
 */
#include "chat/ChatMessageHandler_Client.h"

#include "chat/ChatClient.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

// Takes any record with a msg_list, which may be absent as well as empty. In both cases the reply
// ends here without a call to ChatClient.
bool HasMessages(const auto& history) {
    return history.msg_list && !history.msg_list->empty();
}

} // namespace

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Login& msg) {
    QX_HOOK_OVERRIDE(ChatMessageHandler_Client, Web_MessageHandler, HandleWebPacket, msg);
    // Works on a copy, so the callback may clear or replace the member while it runs. An unset
    // callback is skipped.
    if (const auto callback = ChatClient::Instance().afterLoginChatServerCallBack)
        callback();
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Say& msg) {
    QX_HOOK_OVERRIDE(ChatMessageHandler_Client, Web_MessageHandler, HandleWebPacket, msg);
    ChatClient::Instance().AnalyzeChatData(msg);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Notify2& msg) {
    QX_HOOK_OVERRIDE(ChatMessageHandler_Client, Web_MessageHandler, HandleWebPacket, msg);
    // Both fields are optional, and an absent one is printed as empty text.
    Console::Error(FixedText("Error: errorcmd:{}  errorcode:{}"), msg.errcmd.value_or(""), msg.errcode.value_or(""));
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_GetPlayerOfflineMsg& msg) {
    QX_HOOK_OVERRIDE(ChatMessageHandler_Client, Web_MessageHandler, HandleWebPacket, msg);
    if (HasMessages(msg))
        ChatClient::Instance().callBackGetPlayerOffLineMsgList(msg);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_GetPlayerMsgList& msg) {
    QX_HOOK_OVERRIDE(ChatMessageHandler_Client, Web_MessageHandler, HandleWebPacket, msg);
    if (HasMessages(msg))
        ChatClient::Instance().callBackGetPlayerMsgListByid(msg);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_GetPlayerRecentMsg& msg) {
    QX_HOOK_OVERRIDE(ChatMessageHandler_Client, Web_MessageHandler, HandleWebPacket, msg);
    if (HasMessages(msg))
        ChatClient::Instance().callBackGetRecentPlayerMsgList(msg);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Server_GetRoomMsgList& msg) {
    QX_HOOK_OVERRIDE(ChatMessageHandler_Client, Web_MessageHandler, HandleWebPacket, msg);
    if (HasMessages(msg))
        ChatClient::Instance().callBackGetMsgList(msg);
}

void ChatMessageHandler_Client::HandleWebPacket(const Web_TC_Server_GetRoomRecentMsgList& msg) {
    QX_HOOK_OVERRIDE(ChatMessageHandler_Client, Web_MessageHandler, HandleWebPacket, msg);
    if (HasMessages(msg))
        ChatClient::Instance().callBackGetRecentMsgList(msg);
}

QX_CLASS(ChatMessageHandler_Client, "com.vemo.chat.ChatMessageHandler_Client") {}

} // namespace qx
