/*
 * Connects scripts to the chat server and carries data both ways. ConnectChatServer attaches a
 * pump to the scene and creates the library's client, after which each request method fills a
 * packet and passes it to Send. Received records enter through AnalyzeChatData and the callBack
 * methods, which turn them into ChatData objects and call the script function held in the matching
 * field. That field therefore has to be set before the reply arrives. The registration at the end
 * opens all this to scripts.
 */
#include "chat/ChatClient.h"

#include "chat/ChatClientPump.h"
#include "chat/ChatMessageHandler_Client.h"
#include "chat/library/ChatSystem.h"
#include "chat/library/net/ClientRequests.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

namespace qx {
namespace {

// Adds the pump only once: a second connect finds the component on the object and leaves it there.
// Connecting needs a scene that already has this object.
void AttachPump() {
    SceneObject* manager = SceneObject::Find("GameManager");
    if (!manager)
        throw FrameworkException("cannot connect to the chat server: the scene has no object named 'GameManager'");
    if (!manager->GetComponent<ChatClientPump>())
        manager->Attach<ChatClientPump>();
}

// Copies a Lua array into the list that the request carries. Lua counts from 1, so a table of two
// names is read at 1 and 2.
ChatList<std::string> ReadPlayers(const LuaTable& list) {
    if (!list)
        throw ArgumentError("'playerList' must not be null");
    std::vector<ChatText> players;
    for (int i = 1, count = list.Length(); i <= count; ++i) {
        const LuaRef player = list.Get(i);
        // The kind is compared exactly because Lua would readily convert a number to text. The
        // table {"a", 5} thus throws for element 2, while a nil within the length passes this
        // check.
        if (player && player.Kind() != LUA_TSTRING)
            throw ArgumentError("element {} of 'playerList' is not a string", i);
        players.push_back(player.As<ChatText>());
    }
    return players;
}

/// Null elements are passed over.
template <class Element>
void DeliverHistory(const ChatList<Element>& history, const ChatClient::HistoryCallback& stored) {
    // A null list still leads to a call, with an empty vector, so the script learns that its reply
    // has come. A list of three elements with one null delivers two.
    std::vector<std::shared_ptr<ChatData>> texts;
    if (history)
        for (const std::optional<Element>& element : *history)
            if (element)
                texts.push_back(std::make_shared<ChatData>(*element));
    CallIfSet(stored, texts);
}

/// Scripts pass a record that a hot fix was handed, or a table of its members.
template <class Record, void (ChatClient::*DELIVER)(const Record&)>
void BindDelivery(ClassBuilder<ChatClient>& c, const char* name) {
    // Both overloads share one script name, and the kind of argument decides between them. The
    // second reads the table into a new record that lives only for the call.
    c.Method<DELIVER>(name);
    c.Method(name, [](ChatClient& self, const LuaTable& members) {
        const auto record = Mapper::Read<std::shared_ptr<Record>>(members.As<Value>());
        (self.*DELIVER)(Required(record, "msg"));
    });
}

} // namespace

ChatClient& ChatClient::Instance() {
    QX_HOOK_STATIC(ChatClient, Instance);
    return MyInstance.Get();
}

void ChatClient::ConnectChatServer(const Callback& successCallBack, const Callback& breakCallBack,
                                   const std::string& chatServerIP, int chatServerPort) {
    QX_HOOK(ChatClient, ConnectChatServer, successCallBack, breakCallBack, chatServerIP, chatServerPort);
    // These two fields only tell scripts the last address used. The connection is made with the
    // parameters, so changing the fields does not redirect it.
    ChatIp = chatServerIP;
    ChatPort = chatServerPort;
    ChatSystem::Instance().SetDebug(false);
    // Done before the client is created, so that a missing scene object throws while MyClient is
    // still unchanged.
    AttachPump();
    // Holds its own copy of the script function, as the result may come after this method has
    // returned. A failed connect is only logged here, and successCallBack is not called.
    const auto onConnect = [successCallBack](bool bSuccess, const std::string& result) {
        if (!bSuccess)
            Console::Error(FixedText("client Connect ChatServer socket Fail: {}"), result);
        else if (successCallBack)
            successCallBack();
    };
    // The result replaces MyClient even when it is null, and Send checks for that.
    MyClient = ChatSystem::Instance().CreateClient(chatServerIP, chatServerPort, onConnect, breakCallBack,
                                                   std::make_shared<ChatMessageHandler_Client>());
}

void ChatClient::DisConnectChatServer() {
    QX_HOOK(ChatClient, DisConnectChatServer);
    // The library lets go of its client, but MyClient keeps its pointer until the next connect.
    // The null check in Send therefore does not notice a disconnect.
    ChatSystem::Instance().DeleteClient();
}

void ChatClient::Send(const Web_CT_Msg& request) {
    QX_HOOK(ChatClient, Send, request);
    // MyClient is null before the first connect, and also after a second connect without a
    // disconnect in between. Connect, disconnect, connect gives a usable client again.
    if (!MyClient)
        throw FrameworkException(
            "there is no chat client: call ConnectChatServer, and DisConnectChatServer between two of those");
    MyClient->SendPacket(request);
}

void ChatClient::reqEnterChatServerWithToken(const ChatText& token, const ChatText& userid, const ChatText& username,
                                             const Callback& successCallBack, const ChatText& proj_name) {
    QX_HOOK(ChatClient, reqEnterChatServerWithToken, token, userid, username, successCallBack, proj_name);
    Web_CT_Login request;
    request.usr_name = username;
    request.accid = userid;
    request.token = token;
    request.proj_name = proj_name;
    // Stored before the request goes out, so that the function is in place whenever the reply
    // comes. A second login request replaces the function of the first.
    afterLoginChatServerCallBack = successCallBack;
    Send(request);
}

void ChatClient::reqSayInPlayList(const LuaTable& playerList, const ChatText& chatinfo_json) {
    QX_HOOK(ChatClient, reqSayInPlayList, playerList, chatinfo_json);
    Web_CT_Say_PlayerList request;
    // A bad element throws here, before anything is sent, so no part of the message goes out.
    request.player_list = ReadPlayers(playerList);
    request.chat_info = chatinfo_json;
    Send(request);
}

void ChatClient::reqGetPlayerOffLineMsgList() {
    QX_HOOK(ChatClient, reqGetPlayerOffLineMsgList);
    Send(Web_CT_GetPlayerOfflineMsg());
}

void ChatClient::GetRecentPlayerMsgList(const ChatText& player_id, int search_count) {
    QX_HOOK(ChatClient, GetRecentPlayerMsgList, player_id, search_count);
    Web_CT_GetPlayerRecentMsg request;
    request.tar_accid = player_id;
    request.cnt = search_count;
    Send(request);
}

void ChatClient::GetPlayerMsgListByid(const ChatText& player_id, int start_id, int end_id) {
    QX_HOOK(ChatClient, GetPlayerMsgListByid, player_id, start_id, end_id);
    Web_CT_GetPlayerMsgList request;
    request.tar_accid = player_id;
    request.start_msgid = start_id;
    request.end_msgid = end_id;
    Send(request);
}

void ChatClient::GetMsgListByid(int type, int start_msgid, int end_msgid) {
    QX_HOOK(ChatClient, GetMsgListByid, type, start_msgid, end_msgid);
    Web_CT_Server_GetRoomMsgList request;
    // This packet carries its numbers as text: room 3 with ids 10 to 20 becomes "3", "10" and
    // "20". GetPlayerMsgListByid assigns its ids as numbers.
    request.group_id = std::to_string(type);
    request.start_msgid = std::to_string(start_msgid);
    request.end_msgid = std::to_string(end_msgid);
    Send(request);
}

void ChatClient::GetRecentMsgList(int type, int count) {
    QX_HOOK(ChatClient, GetRecentMsgList, type, count);
    Web_CT_Server_GetRoomRecentMsgList request;
    // Only the room is turned into text here, while the count stays a number.
    request.group_id = std::to_string(type);
    request.cnt = count;
    Send(request);
}

void ChatClient::AnalyzeChatData(const Web_TC_Say& msg) {
    QX_HOOK(ChatClient, AnalyzeChatData, msg);
    // Calls a copy of the function, so that a script can replace or clear the field during the
    // call without destroying the function that is running.
    if (const auto callback = OnReciveNewChatData)
        callback(std::make_shared<ChatData>(msg));
}

// The five history replies differ only in their record type and in the field they call. A method
// named callBack... receives the record, and a field named reqCallBack... or reqcallBack... holds
// the script's function.
void ChatClient::callBackGetPlayerOffLineMsgList(const Web_TC_GetPlayerOfflineMsg& msg) {
    QX_HOOK(ChatClient, callBackGetPlayerOffLineMsgList, msg);
    DeliverHistory(msg.msg_list, reqcallBackGetPlayerOffLineMsgList);
}

void ChatClient::callBackGetRecentPlayerMsgList(const Web_TC_GetPlayerRecentMsg& msg) {
    QX_HOOK(ChatClient, callBackGetRecentPlayerMsgList, msg);
    DeliverHistory(msg.msg_list, reqCallBackGetRecentPlayerMsgList);
}

void ChatClient::callBackGetPlayerMsgListByid(const Web_TC_GetPlayerMsgList& msg) {
    QX_HOOK(ChatClient, callBackGetPlayerMsgListByid, msg);
    // The field's name lacks the "Byid" of the method, so the pair cannot be found by name alone.
    DeliverHistory(msg.msg_list, reqCallBackGetPlayerMsgList);
}

void ChatClient::callBackGetMsgList(const Web_TC_Server_GetRoomMsgList& msg) {
    QX_HOOK(ChatClient, callBackGetMsgList, msg);
    DeliverHistory(msg.msg_list, reqCallBackGetMsgList);
}

void ChatClient::callBackGetRecentMsgList(const Web_TC_Server_GetRoomRecentMsgList& msg) {
    QX_HOOK(ChatClient, callBackGetRecentMsgList, msg);
    DeliverHistory(msg.msg_list, reqCallBackGetRecentMsgList);
}

void ChatClient::AfterLogin() {
    QX_HOOK(ChatClient, AfterLogin);
}

// The strings are the names that scripts use. A C++ member can be renamed without touching scripts
// as long as its string stays the same.
QX_CLASS(ChatClient, "com.vemo.chat.ChatClient") {
    c.Property<&ChatClient::Instance>("Instance");
    c.Method<&ChatClient::ConnectChatServer>("ConnectChatServer");
    c.Method<&ChatClient::DisConnectChatServer>("DisConnectChatServer");
    c.Method<&ChatClient::reqEnterChatServerWithToken>("reqEnterChatServerWithToken");
    c.Method<&ChatClient::reqSayInPlayList>("reqSayInPlayList");
    c.Method<&ChatClient::reqGetPlayerOffLineMsgList>("reqGetPlayerOffLineMsgList");
    c.Method<&ChatClient::GetRecentPlayerMsgList>("GetRecentPlayerMsgList");
    c.Method<&ChatClient::GetPlayerMsgListByid>("GetPlayerMsgListByid");
    c.Method<&ChatClient::GetMsgListByid>("GetMsgListByid");
    c.Method<&ChatClient::GetRecentMsgList>("GetRecentMsgList");
    c.Method<&ChatClient::AfterLogin>("AfterLogin");

    // The receiving methods go through BindDelivery instead of c.Method, since a plain binding
    // would not accept a table of members.
    BindDelivery<Web_TC_Say, &ChatClient::AnalyzeChatData>(c, "AnalyzeChatData");
    BindDelivery<Web_TC_GetPlayerOfflineMsg, &ChatClient::callBackGetPlayerOffLineMsgList>(
        c, "callBackGetPlayerOffLineMsgList");
    BindDelivery<Web_TC_GetPlayerRecentMsg, &ChatClient::callBackGetRecentPlayerMsgList>(
        c, "callBackGetRecentPlayerMsgList");
    BindDelivery<Web_TC_GetPlayerMsgList, &ChatClient::callBackGetPlayerMsgListByid>(c, "callBackGetPlayerMsgListByid");
    BindDelivery<Web_TC_Server_GetRoomMsgList, &ChatClient::callBackGetMsgList>(c, "callBackGetMsgList");
    BindDelivery<Web_TC_Server_GetRoomRecentMsgList, &ChatClient::callBackGetRecentMsgList>(c,
                                                                                            "callBackGetRecentMsgList");

    c.Field<&ChatClient::ChatIp>("ChatIp");
    c.Field<&ChatClient::ChatPort>("ChatPort");
    c.Field<&ChatClient::PlayerGUID>("PlayerGUID");
    // reqEnterChatServerWithToken writes this field too, so a function that a script assigns here
    // lasts only until the next login request.
    c.Field<&ChatClient::afterLoginChatServerCallBack>("afterLoginChatServerCallBack");
    c.Field<&ChatClient::afterGameServerLoginRoom>("afterGameServerLoginRoom");
    c.Field<&ChatClient::OnReciveNewChatData>("OnReciveNewChatData");
    c.Field<&ChatClient::reqCallBackGetRecentMsgList>("reqCallBackGetRecentMsgList");
    c.Field<&ChatClient::reqCallBackGetMsgList>("reqCallBackGetMsgList");
    c.Field<&ChatClient::reqCallBackGetRecentPlayerMsgList>("reqCallBackGetRecentPlayerMsgList");
    c.Field<&ChatClient::reqCallBackGetPlayerMsgList>("reqCallBackGetPlayerMsgList");
    c.Field<&ChatClient::reqcallBackGetPlayerOffLineMsgList>("reqcallBackGetPlayerOffLineMsgList");
}

} // namespace qx
