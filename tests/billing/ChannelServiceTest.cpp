/*
 * These tests check how the configured channelId becomes a channel number and a client object, and
 * how that client starts and can be patched from Lua. The parameterized test writes a
 * configuration first and then compares the C++ and Lua views of the choice; the others change the
 * configuration or the answers around a running start.
 */
#include "billing/ChannelService.h"

#include "framework/FrameworkException.h"
#include "support/BillingTest.h"

namespace qx::test {

using ChannelServiceTest = BillingTest;

struct ChannelCase {
    const char* config;
    int channel;
    const char* client;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside ChannelCase to be used
// for naming a failing row.
void PrintTo(const ChannelCase& row, std::ostream* out) {
    *out << row.channel << row.client;
}

class ChannelChoiceTest : public BillingTest, public testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelChoiceTest, TheConfigurationPicksTheClient) {
    Source("qx_config.json", GetParam().config);
    EXPECT_EQ(Eval("qx.ChannelService.ChannelType"), Value(GetParam().channel));
    // Client returns a base reference, so typeid yields the concrete class behind it.
    EXPECT_EQ(FullName(typeid(ChannelService::Client())), std::string("qx.") + GetParam().client);
    Lua("assert(qx.ChannelService.Client == qx.ChannelService.Client)");
    // Every client takes the product registration, those with no binding of their own too.
    Lua("local client = qx.ChannelService.Client; client:ClearProduct(); client:RegisterProduct('gems', 1)");
}

// The id may be a name in any of the cases shown, a number, or a number in quotes. A number
// without a client, 42, is kept as the channel but gets ChannelEditor.
INSTANTIATE_TEST_SUITE_P(, ChannelChoiceTest,
                         testing::Values(ChannelCase{R"({"channelId": "huaweiplay"})", 5, "ChannelAndroidHuawei"},
                                         ChannelCase{R"({"channelId": 4})", 4, "ChannelAndroidSamsung"},
                                         ChannelCase{R"({"channelId": "9"})", 9, "ChannelAndroidVivo"},
                                         ChannelCase{R"({"channelId": 42})", 42, "ChannelEditor"},
                                         ChannelCase{R"({"channelId": ""})", -1, "ChannelEditor"}));

TEST_F(ChannelServiceTest, OnlyAValidChannelIsKeptAndTheFirstClientStays) {
    Start();
    const IChannelGeneral* first = &ChannelService::Client();
    folder.Write("content/qx_config.json", R"({"channelId": "Bazaar"})");
    // The failed read stores nothing, so the next call reads the file again and finds Vivo. From
    // then on the channel is fixed, and AppStore is ignored.
    EXPECT_THAT(ChannelService::GetChannelType, testing::ThrowsMessage<FrameworkException>(HasSubstr("Bazaar")));
    for (const char* config : {R"({"channelId": "Vivo"})", R"({"channelId": "AppStore"})"}) {
        folder.Write("content/qx_config.json", config);
        EXPECT_EQ(ChannelService::GetChannelType(), ChannelType::Vivo);
    }
    EXPECT_EQ(&ChannelService::Client(), first);
}

TEST_F(ChannelServiceTest, AFailingNativeStartIsLoggedAndTheScriptsRun) {
    StartOn("GooglePlay", R"("answers": {"package.androidLogger": {"message": "no logger"}})");
    EXPECT_THAT(Log(), HasSubstr("[Error] PluginsOther Init Error. e = no logger"));
    // The configuration call still happens once, although the logger failed.
    EXPECT_EQ(calls.ArgumentsOf("androidConfiguration").size(), 1u);
}

TEST_F(ChannelServiceTest, AClientIsPatchedUnderItsOwnName) {
    StartOn("Catappult");
    // The patch names the concrete class, and its first argument, the client itself, is dropped
    // before the rest is recorded.
    Lua(R"(
        HotFix.Set("qx.ChannelAndroidCatappult", "AddPayment", 4, function(_, ...) hear(...) end)
        U.PurchaseProduct("gems", "p")
        equal(heard, {{"gems", "p"}})
    )");
}

} // namespace qx::test
