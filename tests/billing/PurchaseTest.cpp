#include "engine/core/Preferences.h"
#include "support/BillingTest.h"

#include <thread>

namespace qx::test {

using testing::IsEmpty;

class PurchaseThreadedTest : public BillingTest {
protected:
    /// Registers "gems" and the subscription "pass", and waits for the connection.
    void Connect() {
        Lua(R"(
            U.RegisterProduct("stale", 1)
            U.ClearProduct()
            U.RegisterProduct("gems", 1)
            U.RegisterProduct("pass", 2)
            observe()
            U.Connect(hear)
        )");
        StepUntil("#heard == 1");
    }

    void Buy(const std::string& id) {
        Lua("before = #updates; U.PurchaseProduct('" + id + "', 'payload')");
        StepUntil("#updates > before");
    }
};

class EveryStoreThreadedTest : public PurchaseThreadedTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(, EveryStoreThreadedTest,
                         testing::Values("GooglePlay", "AppStore", "SamsungPlay", "HuaweiPlay", "CafeBazaar",
                                         "Catappult", "Vivo", "Editor"));

TEST_P(EveryStoreThreadedTest, AProductIsOwnedUntilItIsFinished) {
    Source("qx_settings.json", R"({"editorProducts": ["gems", "pass"]})");
    StartOn(GetParam(),
            R"json("products": {"gems": {"m_Title": "Gems (The (big) game)!"}, "pass": {"m_Type": "SUBS"}})json");
    Lua(R"(equal({U.IsConnected(), U.GetProducts(), U.GetProductById("gems")}, {false, {}}))");
    Connect();
    Buy("gems");
    Lua(R"(
        local gems, t = U.GetProductById("gems"), updates[1]
        equal({heard[1][1].IsSucceeded, U.IsConnected(), #U.GetProducts()}, {true, true, 2})
        equal({gems.Title, gems.Price, tonumber(gems.PriceInMicros), gems.Type}, {"Gems!", "$0.99", 990000, 0})
        equal(U.GetProductById("pass").Type, qx.ProductType.Subscription)
        equal({t.State, t.ProductId, t.NativeTemplate.m_DeveloperPayload, t.Error}, {State.Purchased, "gems", "payload"})
        assert(math.abs(tonumber(t.Timestamp) - os.time()) < 600)
        U.PurchaseProduct("gems", "again")
    )");
    StepUntil("#updates == 3");
    Lua(R"(
        equal({updates[2].State, updates[2].Error.Code, updates[3].Id}, {State.Failed, 2000008, updates[1].Id})
        U.FinishTransaction(updates[2])
        U.FinishTransaction(updates[3])
    )");
    EXPECT_EQ(Preferences::GetString("COMPLETED_TRANSACTIONS_LIST_KEY"),
              R"({"Completed":[")" + Eval("updates[1].Id").AsText() + R"("]})");
    Buy("pass");
    Lua("U.FinishTransaction(updates[4])");
    Buy("gems");
    EXPECT_THAT(Owned(), ElementsAre("pass", "gems"));
    for (const char* secret : {"updates[1].Id", "updates[1].NativeTemplate.m_Signature"})
        EXPECT_THAT(Log() + folder.Read("device/calls.log"), Not(HasSubstr(Eval(secret).AsText())));
}

TEST_P(EveryStoreThreadedTest, WhatIsBoughtAtConnectIsNotDeliveredAgainByTheScan) {
    StartOn(GetParam());
    Lua(R"(
        U.RegisterProduct("gems", 1)
        U.RegisterProduct("gold", 1)
        observe()
        U.Connect(function() U.PurchaseProduct("gems", "") end)
    )");
    StepUntil("#updates > 0");
    Buy("gold"); // Answered after the scan.
    Lua(R"(equal({#updates, updates[2].ProductId}, {2, "gold"}))");
}

TEST_P(EveryStoreThreadedTest, NothingPaidForIsLostWhenThePlayerIsKilled) {
    Source("lua/Main.lua", R"(
        local U, stage = qx.UltimateUtil, os.getenv("STAGE")
        local function reach(now)
            if now ~= stage then return end
            print("reached " .. now)
            while true do end
        end
        U.RegisterProduct("gems", 1)
        U.TransactionObserver.onTransactionUpdated = function(t)
            print("delivered " .. t.ProductId)
            reach "delivered"
            U.FinishTransaction(t)
            reach "finished"
        end
        U.Connect(function()
            if not stage then return end
            U.PurchaseProduct("gems", "")
            reach "asked"
            reach "paid"
        end)
    )");
    Configure(GetParam());
    Pack();
    const auto awaitLedger = [&](std::size_t owned) {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (Owned().size() != owned && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        EXPECT_EQ(Owned().size(), owned);
    };

    struct Stage {
        std::string name, answers;
        bool isPaid, comesAgain;
    };
    for (const Stage& stage :
         {Stage{"asked", R"("store.purchase": {"delay": 3600})", false, false}, Stage{"paid", "", true, true},
          Stage{"delivered", "", true, true}, Stage{"finished", R"("store.consume": {"delay": 3600})", true, false}}) {
        SCOPED_TRACE(stage.name);
        Configure(GetParam(), R"("answers": {)" + stage.answers + "}");
        const auto killed = Launch({}, {"STAGE=" + stage.name});
        killed->WaitForLine("reached " + stage.name);
        awaitLedger(stage.isPaid ? 1 : 0);
        killed->Stop(SIGKILL);
        ASSERT_EQ(Owned().empty(), !stage.isPaid);
        if (!stage.isPaid)
            continue;

        Configure(GetParam());
        const auto restarted = Launch({});
        awaitLedger(0);
        const auto [status, output] = restarted->Stop(SIGTERM);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("delivered gems") != std::string::npos, stage.comesAgain) << output;
    }
}

TEST_F(PurchaseThreadedTest, EachPurchaseOfAReplyIsAnUpdateAndOnlyAlreadyOwnedScans) {
    StartOn("Vivo", R"("answers": {"store.purchase": [{"reply": {}}, {"code": 5, "message": "no"},
        {"reply": {"m_Purchases": [{"m_PurchaseState": 2, "m_PurchaseTime": 1999}, {"m_PurchaseState": 9}]}}]})");
    Connect();
    Lua(R"(for _, id in ipairs {"unknown", "gems", "gems", "gems"} do U.PurchaseProduct(id, "") end)");
    StepUntil("#updates == 3");
    Lua(R"(
        equal({updates[1].State, updates[2].State, updates[3].State}, {State.Failed, State.Pending, State.Unspecified})
        equal({updates[1].Error.FullMessage, tonumber(updates[2].Timestamp), updates[1].NativeTemplate}, {"5::no", 1})
    )");
    EXPECT_EQ(calls.ArgumentsOf("purchase").size(), 3u);
    EXPECT_EQ(calls.ArgumentsOf("getOwnedPurchases").size(), 1u);
    EXPECT_THAT(Log(), HasSubstr("[Error] Product with id: unknown wasn't recognized"));
}

TEST_F(PurchaseThreadedTest, TheScanConsumesTheFinishedAndDeliversTheRest) {
    StartOn("SamsungPlay", R"("answers": {"store.getOwnedPurchases": {"reply": {"m_Purchases": [
        {"m_Sku": "gems", "m_PurchaseToken": "a"}, {"m_Sku": "gems", "m_PurchaseToken": "b", "m_OrderId": "order"},
        {"m_Sku": "retired", "m_PurchaseToken": "c"}, {"m_Sku": "gems", "m_PurchaseToken": "d"}, {"m_Sku": "gems"}]}}})");
    const std::string key = "COMPLETED_TRANSACTIONS_LIST_KEY", completed = R"({"Completed":["a","order",""]})";
    Preferences::SetString(key, completed);
    Connect();
    StepUntil("#updates == 2");
    EXPECT_EQ(calls.ArgumentsOf("consume").size(), 2u);
    Lua(R"(equal({updates[1].Id, updates[2].Id}, {"d", ""}); U.FinishTransaction(updates[2]))");
    EXPECT_EQ(Preferences::GetString(key), completed);
    EXPECT_THAT(Log(), HasSubstr("[Warning] Purchase record exists, but SkuDetails is not available for: retired"));
}

TEST_F(PurchaseThreadedTest, AFailedConnectStillStartsTheScan) {
    StartOn("CafeBazaar", R"("answers": {"store.connect": {"code": 3},
                                         "store.getOwnedPurchases": {"reply": {"m_Purchases": null}}})");
    Connect();
    StepUntilLogged("[Error] purchases is null!");
}

TEST_F(PurchaseThreadedTest, TheAppStoreRestoresWhatLastsAndNeverFinishesTheUnpaid) {
    StartOn("AppStore", R"("products": {"pass": {"m_IsConsumable": false}},
                           "answers": {"store.purchase": [{"unpaid": true}, {}]})");
    Connect();
    Buy("gems");
    Lua("equal(updates[1].State, State.Pending); U.FinishTransaction(updates[1])");
    EXPECT_FALSE(Preferences::HasKey("COMPLETED_TRANSACTIONS_LIST_KEY"));
    Buy("pass");
    Lua(R"(
        U.FinishTransaction(updates[2])
        U.TransactionObserver.onRestoreTransactionsComplete = function(result) hear(result.IsSucceeded, #updates) end
        U.RestoreProduct()
        fails("wrong transaction class", function() qx.ChannelAndroidBase.New():FinishTransaction(updates[2]) end)
    )");
    StepUntil("#heard == 2");
    Lua(R"(equal({heard[2], updates[3].ProductId, updates[3].State}, {{true, 3}, "pass", State.Restored}))");
}

TEST_F(PurchaseThreadedTest, TheObserversFieldIsReadWhenTheUpdateIsDue) {
    StartOn("Editor");
    Lua("U.TransactionObserver:OnTransactionUpdated(nil)");
    Step();
    Lua(R"(
        U.TransactionObserver:OnTransactionUpdated(nil)
        U.TransactionObserver.onTransactionUpdated = hear
        equal(#heard, 0)
    )");
    Step();
    Lua("equal(#heard, 1)");
    EXPECT_THAT(Log(), Not(HasSubstr("observer already")));
}

TEST_F(PurchaseThreadedTest, TheWindowsStoreNeverAnswers) {
    StartOn("WindowStore");
    Lua(R"(U.RegisterProduct("gems", 1); observe(); U.Connect(hear); U.PurchaseProduct("gems", ""); U.RestoreProduct())");
    Step(3);
    Lua("equal({heard, updates, U.IsConnected()}, {{}, {}, false})");
    EXPECT_THAT(calls.ArgumentsOf("connect"), IsEmpty());
}

} // namespace qx::test
