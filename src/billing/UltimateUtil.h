#pragma once

#include "billing/signin/IGameGeneral.h"
#include "engine/core/Sole.h"
#include "engine/device/store/StoreProduct.h"
#include "engine/device/store/StoreTransaction.h"

namespace qx {

/// The scripts' one door to sign-in and to the store, whatever the channel.
class UltimateUtil final : public Object {
public:
    /// Any thread may notify it. The fields are read, and called, when the main-thread queue next runs.
    class Observer final : public Object, public ITransactionObserver {
    public:
        void OnTransactionUpdated(const std::shared_ptr<StoreTransaction>& transaction) override;
        void OnRestoreTransactionsComplete(const std::shared_ptr<ChannelResult>& result) override;

        std::function<void(const std::shared_ptr<StoreTransaction>&)> onTransactionUpdated;
        ResultCallback<> onRestoreTransactionsComplete;
    };

    using LogoutCallback = std::function<void(const std::optional<std::string>& error)>;

    /// `type` is a ChannelType.
    static void Login(int type, const IGameGeneral::Callback& callback);
    static void Logout(const LogoutCallback& callback);
    static bool IsAppleId();

    static void ClearProduct();
    static void RegisterProduct(const std::string& productId, int type);
    static void Connect(const ResultCallback<>& callback);
    static bool IsConnected();
    static std::shared_ptr<StoreProduct> GetProductById(const std::string& productId);
    static std::vector<std::shared_ptr<StoreProduct>> GetProducts();

    static void PurchaseProduct(const std::string& productId, const std::string& payload);
    static void RestoreProduct();
    static void FinishTransaction(const std::shared_ptr<StoreTransaction>& transaction);

    /// The first read hands it to the in-app client.
    static std::shared_ptr<Observer> TransactionObserver();

private:
    static inline Sole<Observer> s_Observer;
};

} // namespace qx
