/*
 * These tests drive the billing layer with scripted store answers, from C++ and from Lua, and then
 * inspect the recorded calls, the log and what the callbacks heard. They cover how replies are
 * decoded and secrets masked, when simultaneous requests share one call, and how callbacks behave
 * after failures, exceptions and hot fixes. Answers arrive while the test steps, so each check on
 * them follows a StepUntil.
 */
#include "billing/sdk/ChannelBilling.h"

#include "billing/sdk/MaskSecrets.h"
#include "engine/core/Error.h"
#include "engine/core/MainThread.h"
#include "support/BillingTest.h"

namespace qx::test {

using ChannelBillingThreadedTest = BillingTest;

TEST(ChannelResultTest, ACodeOrAMessageIsAFailure) {
    // An empty second column means success. Otherwise it is the full message, built as
    // code::message, so a lone code 7 gives "7::"; "7 bad" already carries its code and gets no
    // prefix. Text that does not parse counts as code -1.
    for (const auto& [json, failure] : std::initializer_list<std::pair<const char*, std::string>>{
             {"{}", ""},
             {R"({"m_error": null, "other": 1})", ""},
             {R"({"m_error": {"m_code": 0, "m_message": ""}})", ""},
             {R"({"m_error": {"m_message": "bad"}})", "0::bad"},
             {R"({"m_error": {"m_code": 7}})", "7::"},
             {R"({"m_error": {"m_code": 7, "m_message": "7 bad"}})", "7 bad"},
             {R"({"m_PurchaseToken": "cut sho)", "-1::unreadable reply: it is not JSON"},
         }) {
        const auto result = ChannelResult::Decode(json);
        EXPECT_EQ(result->IsFailed() ? result->GetError()->FullMessage() : "", failure) << json;
    }
    // One element of the wrong type, here a number among the purchases, fails the whole result.
    EXPECT_TRUE(ChannelResult::Decode<ChannelPurchasesResult>(R"({"m_Purchases": [1]})")->IsFailed());
}

TEST(MaskSecretsTest, LeavesAllButTheSecrets) {
    EXPECT_EQ(MaskSecrets(R"({"a": [1, "{}"]})"), R"({"a": [1, "{}"]})");
    // Masking also reaches into JSON held inside a string, and keeps its escaping.
    EXPECT_EQ(MaskSecrets(R"([{"m_Signature":"s","id":1,"alias":"{\"accessToken\":\"t\"}"}])"),
              R"([{"m_Signature":"***","id":1,"alias":"{\"accessToken\":\"***\"}"}])");
    // Text cut short cannot be parsed to find its secrets, so all of it is replaced.
    EXPECT_EQ(MaskSecrets(R"({"m_PurchaseToken":"cut sho)"), "***");
}

TEST_F(ChannelBillingThreadedTest, ConnectsShareOneRequestAndThenItsAnswer) {
    StartOn("SamsungPlay");
    Lua(R"(for _, id in ipairs {"gems", "sp_subscription_pass_9.99", "gold"} do U.RegisterProduct(id, 1) end)");
    std::string order;
    const auto connect = [&](char name) {
        ChannelBilling::Connect([&order, name](const auto& result) {
            EXPECT_TRUE(MainThread::IsCurrent());
            EXPECT_EQ(dynamic_cast<ChannelSkuDetailsResult&>(*result).m_SkuDetailsList.size(), 2u);
            order += name;
        });
    };
    connect('a');
    connect('b');
    // Waiting for the first answer is enough: a and b share a request and are answered together.
    // Then c is answered inside its own Connect call, with no further step, which is why "abc" can
    // be checked at once.
    StepUntil([&] { return !order.empty(); });
    connect('c');
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(calls.ArgumentsOf("connect").size(), 1u);
    // Three products were registered, but the subscription id is left out of the query, which also
    // explains the two details above.
    EXPECT_EQ(Json::Write(calls.ArgumentsOf("getProductsDetails")), R"([[["gems","gold"]]])");
}

TEST_F(ChannelBillingThreadedTest, AfterEachKindOfFailureACallbackCanConnectAgain) {
    // The attempts fail in turn on a store error, on a reply that is not JSON, and on the product
    // query after a good connect. The third shows that the service does not count as connected
    // until the product details have arrived too.
    StartOn("HuaweiPlay", R"("answers": {"store.connect": [{"code": 7, "message": "bad"}, {"reply": "<html>"}, {}],
                                         "store.getProductsDetails": [{"code": 8}, {"delay": 0.05}]})");
    Lua(R"(
        local function retry(result)
            hear(result.Error.Code, result.IsFailed, U.IsConnected())
            if result.HasError then U.Connect(retry) end
        end
        U.Connect(retry)
    )");
    StepUntil("#heard == 4");
    Lua("equal(heard, {{7, true, false}, {-1, true, false}, {8, true, false}, {0, false, true}})");
    EXPECT_THAT(Log(), HasSubstr("[Error] [SDK] unreadable reply"));
    EXPECT_THAT(Log(), HasSubstr("[SDK] connected service. code: 7, msg: bad, s: {"));
}

TEST_F(ChannelBillingThreadedTest, QueriesJoinButOneFromACallbackIsNew) {
    StartOn("SamsungPlay");
    int answers = 0;
    const auto count = [&](const auto&) { ++answers; };
    // The nested query starts a second request because the first is already being answered, while
    // the later outside call joins the first. The exception must not keep that joined caller from
    // its answer, so two answers come from two requests.
    ChannelBilling::GetPurchases([&](const auto&) {
        ChannelBilling::GetPurchases(count);
        throw Error("a failing caller");
    });
    ChannelBilling::GetPurchases(count);
    ExpectEscaped(1);
    StepUntil([&] { return answers == 2; });
    EXPECT_EQ(calls.ArgumentsOf("getOwnedPurchases").size(), 2u);
}

TEST_F(ChannelBillingThreadedTest, AHotFixCannotAnswerWithNil) {
    StartOn("HuaweiPlay");
    Lua(R"(
        refused = 0
        for _, site in ipairs {"ChannelBilling.Connect", "ChannelBilling.GetProducts", "ChannelBilling.GetPurchases",
                               "ChannelBilling.Purchase", "GameAndroidHuawei.RetrievePlayer",
                               "GameAndroidHuawei.SignOut"} do
            HotFix.Set("qx." .. site:match("^%a+"), site:match("%a+$"), 2, function(...)
                fails("'result' must not be null", select(-1, ...), nil)
                refused = refused + 1
            end)
        end
        U.RegisterProduct("gems", 1)
        observe()
        U.Connect(function() U.PurchaseProduct("gems", "") end)
        U.Login(0, function() U.Logout(hear) end)
    )");
    StepUntil("#heard == 1 and #updates == 1");
    Lua("equal({refused, updates[1].State}, {6, State.Purchased})");
}

TEST_F(ChannelBillingThreadedTest, WithoutTheJavaSideNothingIsAnswered) {
    StartOn("SamsungPlay", R"("platform": "windows")");
    Lua("U.Connect(hear)");
    // No answer is expected, so there is nothing to wait for; a few steps give a wrong one the
    // chance to show up.
    Step(3);
    Lua("equal(heard, {})");
    EXPECT_THAT(Log(), HasSubstr("[Error] [SDK] sdk is null!"));
}

} // namespace qx::test
