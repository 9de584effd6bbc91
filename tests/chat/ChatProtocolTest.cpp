#include "chat/library/ChatSystem.h"
#include "chat/library/LogModule.h"
#include "chat/library/net/ClientReplies.h"
#include "chat/library/net/ServerReplies.h"
#include "chat/library/net/ServerRequests.h"
#include "chat/library/net/Web_PacketManager_Client.h"
#include "chat/library/net/Web_PacketManager_Server.h"
#include "support/GameTest.h"

namespace qx::test {

class ChatProtocolTest : public GameTest {
protected:
    void SetUp() override {
        client.RegisterAllParseHandler();
        server.RegisterAllParseHandler();
    }

    static std::string Encoded(const Object& record) { return Json::Write(Mapper::WriteMembers(record)); }

    Web_PacketManager_Client client;
    Web_PacketManager_Server server;
};

TEST_F(ChatProtocolTest, EveryReceivedRecordIsInATableUnderItsOwnName) {
    int named = 0;
    for (const Type* type : Type::All()) {
        if (!type->Name().starts_with("com.vemo.chat.net.Web_TC_") || !type->makeShared)
            continue;
        const Value fresh = Mapper::WriteMembers(*type->makeShared());
        if (fresh["type"].IsNull())
            continue;
        const auto decodes = [&](const Web_PacketManager& table) {
            const auto record = table.HandleMsg(Json::Write(fresh));
            return record && &record->GetType() == type;
        };
        EXPECT_NE(decodes(client), decodes(server)) << type->Name();
        ++named;
    }
    EXPECT_EQ(named, 31);
    EXPECT_TRUE(std::dynamic_pointer_cast<Web_TC_Client_ServerNotify>(client.HandleMsg(R"({"type":"server_notify"})")));
    EXPECT_EQ(Encoded(*server.HandleMsg(R"({"type":"server_join_worldchat","player_id":1})")), R"({"player_id":"1"})");
}

TEST_F(ChatProtocolTest, MapsKeepTheirOrderAndNumbersTheirWidth) {
    Web_CT_ServerLeaveRoom leave;
    leave.rmv_list = {{"z", std::vector<ChatText>{"1", "2"}}, {"a", std::nullopt}};
    EXPECT_EQ(Encoded(leave), R"({"type":"server_leave_room","rmv_list":{"z":["1","2"],"a":null},"srv_cmdid":"12"})");

    EXPECT_EQ(Encoded(*Web_TC_Msg::ReceivePacket<Web_TC_Login>(
                  R"({"Client_id":1,"group_info2client":{"9":{"latest_msgid":9223372036854775807,"usr_list":[5]}}})")),
              R"({"type":null,"client_id":null,"group_info2client":{"9":{"owner_accid":null,"group_name":null,)"
              R"("usr_list":["5"],"miss_msg_num":null,"latest_msgid":9223372036854775807}}})");
    EXPECT_FALSE(Web_TC_Msg::ReceivePacket<Web_TC_Login>(""));
}

TEST_F(ChatProtocolTest, AMemberThatDoesNotFitDropsTheMessageWithTwoLines) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type":"say","time":true})", "Web_TC_Say.time"},
        {R"({"type":"say","msg_id":9223372036854775808})", "Web_TC_Say.msg_id"},
        {R"({"type":"say","msg_id":1.0})", "Web_TC_Say.msg_id"},
        {R"({"type":"join_cligroup","max_num":1e2})", "max_num"},
        {R"({"type":"join_cligroup","max_num":null})", "max_num"},
        {R"({"type":"join_cligroup","max_num":2147483648})", "max_num"},
        {R"({"type":"get_cligroup_msglist","msg_list":[{"msg_id":"1"}]})", "Web_TC_GetCligroupMsgList.Msg.msg_id"},
        {R"({"type":"login","group_info2client":{"1":null}})", "group_info2client"},
    };
    for (const auto& [text, culprit] : cases) {
        ClearLog();
        EXPECT_FALSE(client.HandleMsg(text)) << text;
        EXPECT_THAT(Log(), HasSubstr(culprit + ": "));
        EXPECT_THAT(Log(), testing::EndsWith("\n[Error] failed to handle msg " + text + "\n"));
    }
}

TEST_F(ChatProtocolTest, TheLogHidesTokensAndObeysItsSwitch) {
    for (const char* text : {R"({"type":"server_player_login","token":"s3cret"})",
                             R"({"type":"server_player_login","accid":[{"tok\u0065n":{"a":"s3cret"}}]})",
                             R"({"type":"server_player_login","token":"s3cret)"})
        server.HandleMsg(text);
    EXPECT_THAT(Log(), HasSubstr(R"(Chat Recv : {"type":"server_player_login","token":""})"));
    EXPECT_THAT(Log(), testing::Not(HasSubstr("s3cret")));

    ClearLog();
    LogModule::WarningLog("{0}");
    ChatSystem::Instance().SetDebug(false);
    client.HandleMsg("junk");
    EXPECT_EQ(Log(), "[Warning] {0}\n");
}

} // namespace qx::test
