#include "chat/ChatClientPump.h"
#include "chat/library/ChatSystem.h"
#include "chat/library/client/Client.h"
#include "engine/scene/SceneObject.h"
#include "peers/Certificates.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

namespace qx::test {

using testing::Not;

class ChatClientThreadedTest : public GameTest {
protected:
    /// Gives the scripts `chat`, whose texts and callbacks gather in the list `heard`.
    void SetUp() override {
        Global("PORT", static_cast<double>(server.Port()));
        Lua(R"(
            chat, heard = com.vemo.chat.ChatClient.Instance, {}
            function hear(what) heard[#heard + 1] = what end
            function hears(what) return function() hear(what) end end
            function connect(onOpen, onBreak)
                chat:ConnectChatServer(onOpen or hears "open", onBreak or hears "break", "127.0.0.1", PORT)
            end
            function command(name, text) chat:reqSayInPlayList({name}, text) end
            chat.OnReciveNewChatData = function(data) last = data hear(data.jsonStr) end
        )");
    }

    void Connect() {
        Lua("heard = {} connect()");
        StepUntil("heard[1] == 'open'");
        Lua("heard = {}");
    }

    /// Runs the script, then waits until all that it made the server send has been handled.
    void RoundTrip(std::string_view script, std::source_location where = std::source_location::current()) {
        Lua(script, where);
        Lua("command('someone', 'end')");
        StepUntil("heard[#heard] == 'end'");
        Lua("heard[#heard] = nil");
    }

    void StepUntilDisconnected() {
        const auto client = std::dynamic_pointer_cast<Client>(ChatSystem::Instance().Client());
        StepUntil([&] { return client->GetConnectStautus() == ConnectStatus::DISCONNECTED; });
        Step(2);
    }

    Certificates certificates;
    NodePeer server{"chat.js", certificates.PeerOptions()};
};

TEST_F(ChatClientThreadedTest, LogsInTalksAndFetchesHistories) {
    Connect();
    ChatSystem::Instance().SetDebug(true);
    RoundTrip(R"(
        for _, name in ipairs {"reqcallBackGetPlayerOffLineMsgList", "reqCallBackGetRecentPlayerMsgList",
                               "reqCallBackGetPlayerMsgList", "reqCallBackGetMsgList", "reqCallBackGetRecentMsgList"} do
            chat[name] = function(list) history = list hear(name .. " " .. list[1].jsonStr) end
        end
        text = '"é😀\\/\n\1\127'
        chat:reqEnterChatServerWithToken("s3cret", "1001", "安", hears "login", nil)
        fails("element 2", chat.reqSayInPlayList, chat, {"a", 7}, "refused")
        chat:reqSayInPlayList({"a", nil, "c", "d"}, text)
        chat:reqSayInPlayList({}, "")
        chat:reqGetPlayerOffLineMsgList()
        chat:GetRecentPlayerMsgList("p", 20)
        chat:GetPlayerMsgListByid("p", -1, 9)
        chat:GetMsgListByid(3, 100, 120)
        chat:GetRecentMsgList(3, 20)
    )");
    for (
        const std::string request : {
            R"({"type":"login","usr_name":"\u5B89","accid":"1001","token":"s3cret","proj_name":null,"version":"0.1.12"})",
            R"({"type":"say_playerlist","player_list":["a",null,"c","d"],"chat_info":"\"\u00E9\uD83D\uDE00\\/\n\u0001\u007F","srv_cmdid":"12"})",
            R"({"type":"say_playerlist","player_list":[],"chat_info":"","srv_cmdid":"12"})",
            R"({"type":"get_player_offline_msglist"})",
            R"({"type":"get_player_recent_msglist","tar_accid":"p","cnt":20})",
            R"({"type":"get_player_msglist","tar_accid":"p","start_msgid":-1,"end_msgid":9})",
            R"({"type":"get_room_msglist","group_id":"3","start_msgid":"100","end_msgid":"120"})",
            R"({"type":"get_room_recent_msglist","group_id":"3","cnt":20})",
        })
        EXPECT_EQ(server.WaitForLine("got "), "<" + request + ">");
    Lua(R"(
        equal(heard, {"login", text, "",
                      "reqcallBackGetPlayerOffLineMsgList get_player_offline_msglist",
                      "reqCallBackGetRecentPlayerMsgList get_player_recent_msglist",
                      "reqCallBackGetPlayerMsgList get_player_msglist",
                      "reqCallBackGetMsgList get_room_msglist",
                      "reqCallBackGetRecentMsgList get_room_recent_msglist"})
        equal({#history, history[2].chatinfoid, history[2].time}, {2, "2", "1700000000000"})
        equal({last.chatinfoid, last.time, chat.ChatIp, chat.ChatPort}, {"1", "1700000000", "127.0.0.1", PORT})
    )");
    EXPECT_THAT(Log(),
                HasSubstr(R"([Client Chat] <Send> : com.vemo.chat.net.Web_CT_Login, <Content> : {"type":"login")"));
    EXPECT_THAT(Log(), Not(HasSubstr("s3cret")));
}

TEST_F(ChatClientThreadedTest, BadFramesAreDroppedBatchesUnpackedAndPingsAnswered) {
    Connect();
    ClearLog();
    RoundTrip(R"(
        chat.reqCallBackGetMsgList = hears "history"
        command("binary", '{"type":"say"}')
        for _, frame in ipairs {
            "", "junk", "[]", "{}", '{"type":5}', '{"type":"unknown"}', '{"type":"say","chat_info":"cut',
            '{"type":"say","msg_id":1.5}', '{"type":"say","x":' .. ("["):rep(100000) .. ("]"):rep(100000) .. "}",
            '{"type":"login"}', '{"type":"multi"}', '{"type":"multi","msgs":[]}',
            '{"type":"get_room_msglist"}', '{"type":"get_room_msglist","msg_list":[]}',
            '{"type":"notify2","errcmd":"say","errcode":17,"errmsg":[1.5]}',
            '{"type":"multi","msgs":[{"type":"ping","chat_info":"a"},null,{},{"chat_info":"half \\ud83d"}]}',
            '{"type":"ping","more":1}',
        } do command("raw", frame) end
    )");
    RoundTrip(R"(equal(heard, {"a", "hhhhhhhhhh", "half \239\191\189"}))");
    EXPECT_THAT(Log(), HasSubstr("[Error] Error: errorcmd:say  errorcode:17\n"));
    EXPECT_THAT(Log(), Not(testing::ContainsRegex("Chat Recv|failed to handle|Error\\] [^E]")));
    const std::string frames = server.Stop().output;
    EXPECT_THAT(frames, HasSubstr("got <>"));
    EXPECT_EQ(frames.find("got <>"), frames.rfind("got <>"));
}

TEST_F(ChatClientThreadedTest, FailingCallbacksRunOnceAndHoldNothingUp) {
    Lua(R"(
        chat.OnReciveNewChatData = function(data)
            hear(tonumber(data.chatinfoid))
            assert(#heard ~= 3, "a faulty handler")
        end
        connect(function() hear "open" command("flood", "5000") error "a faulty callback" end)
    )");
    StepUntil("#heard == 5001");
    Lua("for i = 1, 5000 do equal(heard[i + 1], i) end");
    ExpectEscaped(2);
}

TEST_F(ChatClientThreadedTest, ClosedAndRefusedConnectionsCallNothingAndMustBeDisconnected) {
    Lua(R"(
        fails("there is none", chat.DisConnectChatServer, chat)
        fails("no chat client", chat.GetRecentMsgList, chat, 1, 1)
        fails("wss://a b:1", chat.ConnectChatServer, chat, nil, nil, "a b", 1)
    )");
    Connect();
    Lua("command 'close'");
    StepUntilDisconnected();
    const NodePeer impostor("chat.js", certificates.PeerOptions(Certificates::Kind::Untrusted));
    Global("IMPOSTOR", static_cast<double>(impostor.Port()));
    Lua(R"(
        command("someone", "dropped")
        connect()
        fails("no chat client", command, "someone", "refused")
        chat:DisConnectChatServer()
        chat:ConnectChatServer(hears "open", hears "break", "127.0.0.1", IMPOSTOR)
    )");
    StepUntilDisconnected();
    Lua(R"(equal(heard, {}) chat:DisConnectChatServer())");
    Connect();
    EXPECT_EQ(SceneObject::Find("GameManager")->GetComponentsInChildren<ChatClientPump>().size(), 1u);
    Lua(R"(
        chat:DisConnectChatServer()
        Engine.SceneObject.Find("GameManager").name = "Renamed"
        fails("GameManager", connect)
    )");
}

TEST_F(ChatClientThreadedTest, DeletedClientsAreShutDownEvenFromTheirOwnHandler) {
    kill(server.Id(), SIGSTOP); // So that every one of them is still connecting.
    Lua("for _ = 1, 20 do connect(hears 'stale') chat:DisConnectChatServer() end connect()");
    kill(server.Id(), SIGCONT);
    StepUntil("#heard == 1");
    Lua(R"(
        chat.OnReciveNewChatData = function()
            command("binary", "farewell")
            chat:DisConnectChatServer()
            connect(hears "again")
            collectgarbage()
        end
        command("someone", "hello")
    )");
    StepUntil("#heard == 2");
    Lua(R"(equal(heard, {"open", "again"}) chat:DisConnectChatServer())");
    server.WaitForLine("farewell");
    server.WaitForLine("closed 1000");
    server.WaitForLine("closed 1000");
    const std::string output = server.Stop().output;
    EXPECT_EQ(output.find("opened", output.find("opened") + 1), output.rfind("opened")) << output;
}

TEST_F(ChatClientThreadedTest, AFailedSendBreaksOnceAndTheBreakFunctionMayConnectAgain) {
    // The text is longer than the system buffers, so it is still being written when the server cuts the line.
    Lua(R"(
        chat.OnReciveNewChatData = function() command("someone", ("x"):rep(6000000)) end
        local breaks = {
            function(again) again() end,
            function(again) chat:DisConnectChatServer() again() end,
            function() error "a faulty break function" end,
        }
        local function again()
            connect(function() command "cut" end, function() hear "break" breaks[#heard](again) end)
        end
        again()
    )");
    StepUntil("#heard == 3");
    EXPECT_FALSE(ChatSystem::Instance().Client());
    ExpectEscaped(1);
}

using ChatDataTest = GameTest;

TEST_F(ChatDataTest, ScriptsDeliverTablesAndTheRecordsOfHotFixes) {
    Lua(R"(
        local chat, ChatData = com.vemo.chat.ChatClient.Instance, com.vemo.chat.msg.ChatData
        local data = ChatData.New {chat_info = "hi", msg_id = 7}
        equal({data.jsonStr, data.chatinfoid, data.time}, {"hi", "7"})

        chat.reqCallBackGetPlayerMsgList = function(list) data = list[2] end
        chat:callBackGetPlayerMsgListByid {msg_list = {{}, {chat_info = "second"}}}
        equal(data.jsonStr, "second")

        local record
        HotFix.Set("com.vemo.chat.ChatClient", "AnalyzeChatData", 2, function(_, msg) record = msg end)
        chat:AnalyzeChatData {chat_info = "patched"}
        chat.OnReciveNewChatData = function(new) data = new end
        chat:AnalyzeChatData(record)
        equal({data.jsonStr, ChatData.New(record).jsonStr}, {"patched", "patched"})
    )");
}

} // namespace qx::test
