/*
 * Gives scripts one static front for signing in and for buying. Sign-in calls go to the client of
 * GameService, purchase calls to the client of ChannelService, and this class keeps no state but
 * the shared observer. Products are declared first, then the store is connected, and transactions
 * come back through the observer, whose callbacks run on the main thread.
 */
#include "billing/UltimateUtil.h"

#include "billing/ChannelService.h"
#include "billing/GameService.h"
#include "billing/signin/LoginAnswer.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/FixedText.h"
#include "engine/device/store/InAppClient.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "startup/StartUp.h"

namespace qx {
namespace {

constexpr const char* NO_CLIENT = FixedText("Game service client is null");

// The client is asked for at each call and not kept here. The cast relies on ChannelService's
// promise that its client is an InAppClient too; for one that is not, it throws std::bad_cast.
InAppClient& Store() {
    return dynamic_cast<InAppClient&>(ChannelService::Client());
}

} // namespace

// Hands the update over to the main thread. The queued function holds shared pointers to the
// observer and the transaction, so both live until it has run. It reads onTransactionUpdated only
// then, so the callback that counts is the one set at that moment.
void UltimateUtil::Observer::OnTransactionUpdated(const std::shared_ptr<StoreTransaction>& transaction) {
    QX_HOOK(Observer, OnTransactionUpdated, transaction);
    StartUp::ExecuteInMainThread(
        [self = SharedFrom(this), transaction] { CallIfSet(self->onTransactionUpdated, transaction); });
}

// Takes the same way to the main thread as a transaction update, with the result kept alive in the
// queued function.
void UltimateUtil::Observer::OnRestoreTransactionsComplete(const std::shared_ptr<ChannelResult>& result) {
    QX_HOOK(Observer, OnRestoreTransactionsComplete, result);
    StartUp::ExecuteInMainThread(
        [self = SharedFrom(this), result] { CallIfSet(self->onRestoreTransactionsComplete, result); });
}

// The number is cast to a ChannelType without a range check: 2 asks for GooglePlay, 10 for
// AppleID. Without a client the callback is still answered, with NO_CLIENT.
void UltimateUtil::Login(int type, const IGameGeneral::Callback& callback) {
    QX_HOOK_STATIC(UltimateUtil, Login, type, callback);
    if (const auto client = GameService::Client())
        client->Login(static_cast<ChannelType>(type), callback);
    else
        LoginAnswer::Fail(callback, NO_CLIENT);
}

// Answers with no value for success and with a text for an error.
void UltimateUtil::Logout(const LogoutCallback& callback) {
    QX_HOOK_STATIC(UltimateUtil, Logout, callback);
    // Holds its own copy of the callback, since the sign-out may answer after Logout has returned.
    // An empty callback is allowed and skipped.
    const auto answer = [callback](const std::optional<std::string>& error) {
        if (callback)
            callback(error);
    };
    // The cast gives null both for no client and for one that is not a SignInClient, so the two
    // cases share one answer.
    const auto client = std::dynamic_pointer_cast<SignInClient>(GameService::Client());
    if (!client)
        return answer(NO_CLIENT);
    // A player who is not signed in counts as signed out already: the answer is success, and
    // SignOut is not called.
    if (client->GetPlayerInfo().state != PlayerState::SignedIn)
        return answer(std::nullopt);
    client->SignOut([answer](const auto& result) {
        answer(Required(result, "result").IsSucceeded() ? std::nullopt : std::optional(result->FullMessageOr("error")));
    });
}

bool UltimateUtil::IsAppleId() {
    QX_HOOK_STATIC(UltimateUtil, IsAppleId);
    return GameService::IsAppleId();
}

// Declaring products needs only IChannelGeneral, so this and RegisterProduct use the client
// directly, without the cast in Store.
void UltimateUtil::ClearProduct() {
    QX_HOOK_STATIC(UltimateUtil, ClearProduct);
    ChannelService::Client().ClearProduct();
}

void UltimateUtil::RegisterProduct(const std::string& productId, int type) {
    QX_HOOK_STATIC(UltimateUtil, RegisterProduct, productId, type);
    ChannelService::Client().RegisterProduct(productId, type);
}

// Comes after the products have been registered, because the client expects them before it
// connects.
void UltimateUtil::Connect(const ResultCallback<>& callback) {
    QX_HOOK_STATIC(UltimateUtil, Connect, callback);
    Store().Connect(callback);
}

bool UltimateUtil::IsConnected() {
    QX_HOOK_STATIC(UltimateUtil, IsConnected);
    return Store().IsConnected();
}

std::shared_ptr<StoreProduct> UltimateUtil::GetProductById(const std::string& productId) {
    QX_HOOK_STATIC(UltimateUtil, GetProductById, productId);
    return Store().GetProductById(productId);
}

std::vector<std::shared_ptr<StoreProduct>> UltimateUtil::GetProducts() {
    QX_HOOK_STATIC(UltimateUtil, GetProducts);
    return Store().Products();
}

// Takes no callback, unlike Connect: transactions are reported through the observer.
void UltimateUtil::PurchaseProduct(const std::string& productId, const std::string& payload) {
    QX_HOOK_STATIC(UltimateUtil, PurchaseProduct, productId, payload);
    Store().AddPayment(productId, payload);
}

void UltimateUtil::RestoreProduct() {
    QX_HOOK_STATIC(UltimateUtil, RestoreProduct);
    Store().RestoreCompletedTransactions();
}

void UltimateUtil::FinishTransaction(const std::shared_ptr<StoreTransaction>& transaction) {
    QX_HOOK_STATIC(UltimateUtil, FinishTransaction, transaction);
    Store().FinishTransaction(transaction);
}

// The first read makes the observer and attaches it to the store; later reads give the same one. A
// script that wants to hear of transactions should therefore read this property and set its
// callbacks before it buys or restores.
std::shared_ptr<UltimateUtil::Observer> UltimateUtil::TransactionObserver() {
    QX_HOOK_STATIC(UltimateUtil, TransactionObserver);
    return s_Observer.Shared([] {
        // Fetched first, so that a store that cannot be had throws before an observer exists.
        InAppClient& store = Store();
        auto observer = std::make_shared<Observer>();
        store.SetTransactionObserver(observer);
        return observer;
    });
}

QX_CLASS(UltimateUtil, "qx.UltimateUtil") {
    c.New<>();
    c.Static<&UltimateUtil::Login>("Login");
    c.Static<&UltimateUtil::Logout>("Logout");
    c.Static<&UltimateUtil::IsAppleId>("IsAppleId");
    c.Static<&UltimateUtil::IsConnected>("IsConnected");
    c.Static<&UltimateUtil::ClearProduct>("ClearProduct");
    c.Static<&UltimateUtil::RegisterProduct>("RegisterProduct");
    c.Static<&UltimateUtil::GetProductById>("GetProductById");
    c.Static<&UltimateUtil::GetProducts>("GetProducts");
    c.Static<&UltimateUtil::Connect>("Connect");
    c.Static<&UltimateUtil::PurchaseProduct>("PurchaseProduct");
    c.Static<&UltimateUtil::RestoreProduct>("RestoreProduct");
    c.Static<&UltimateUtil::FinishTransaction>("FinishTransaction");
    c.Property<&UltimateUtil::TransactionObserver>("TransactionObserver");
}

QX_CLASS(UltimateUtil::Observer, "qx.UltimateUtil.Observer") {
    using Observer = UltimateUtil::Observer;
    c.New<>();
    c.Method<&Observer::OnTransactionUpdated>("OnTransactionUpdated");
    c.Method<&Observer::OnRestoreTransactionsComplete>("OnRestoreTransactionsComplete");
    // Scripts put their own functions into these two fields; the methods above call them on the
    // main thread.
    c.Field<&Observer::onTransactionUpdated>("onTransactionUpdated");
    c.Field<&Observer::onRestoreTransactionsComplete>("onRestoreTransactionsComplete");
}

} // namespace qx
