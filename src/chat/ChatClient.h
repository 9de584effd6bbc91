#pragma once

#include "chat/ChatData.h"
#include "chat/library/client/IClient.h"
#include "chat/library/net/ClientReplies.h"
#include "engine/core/Sole.h"
#include "engine/script/LuaRef.h"

namespace qx {

/// The chat as scripts drive it. Their functions are called from the chat tick; one that is not set is skipped.
class ChatClient final : public Object {
public:
    using Callback = std::function<void()>;
    using HistoryCallback = std::function<void(const std::vector<std::shared_ptr<ChatData>>&)>;

    static ChatClient& Instance();

    /// While the library still holds a client, even a closed one, this connects nothing and requests fail from then on.
    void ConnectChatServer(const Callback& successCallBack, const Callback& breakCallBack,
                           const std::string& chatServerIP, int chatServerPort);
    void DisConnectChatServer();

    // Requests. Those made while the connection is not open are dropped.
    void reqEnterChatServerWithToken(const ChatText& token, const ChatText& userid, const ChatText& username,
                                     const Callback& successCallBack, const ChatText& proj_name);
    void reqSayInPlayList(const LuaTable& playerList, const ChatText& chatinfo_json);
    void reqGetPlayerOffLineMsgList();
    void GetRecentPlayerMsgList(const ChatText& player_id, int search_count);
    void GetPlayerMsgListByid(const ChatText& player_id, int start_id, int end_id);

    /// `type` is the number of the room.
    void GetMsgListByid(int type, int start_msgid, int end_msgid);
    void GetRecentMsgList(int type, int count);

    // Each hands a received record to its script function.
    void AnalyzeChatData(const Web_TC_Say& msg);
    void callBackGetPlayerOffLineMsgList(const Web_TC_GetPlayerOfflineMsg& msg);
    void callBackGetRecentPlayerMsgList(const Web_TC_GetPlayerRecentMsg& msg);
    void callBackGetPlayerMsgListByid(const Web_TC_GetPlayerMsgList& msg);
    void callBackGetMsgList(const Web_TC_Server_GetRoomMsgList& msg);
    void callBackGetRecentMsgList(const Web_TC_Server_GetRoomRecentMsgList& msg);

    /// Does nothing.
    void AfterLogin();

    ChatText ChatIp;
    int ChatPort = 0;

    // For the scripts' own use.
    ChatText PlayerGUID;
    Callback afterGameServerLoginRoom;

    Callback afterLoginChatServerCallBack;
    std::function<void(const std::shared_ptr<ChatData>&)> OnReciveNewChatData;
    HistoryCallback reqCallBackGetRecentMsgList, reqCallBackGetMsgList, reqCallBackGetRecentPlayerMsgList,
        reqCallBackGetPlayerMsgList, reqcallBackGetPlayerOffLineMsgList;

private:
    void Send(const Web_CT_Msg& request);

    static inline Sole<ChatClient> MyInstance;
    std::shared_ptr<IClient> MyClient;
};

} // namespace qx
