#pragma once

#include "engine/device/WaitingList.h"
#include "engine/device/store/ProductList.h"
#include "engine/device/store/StoreProduct.h"
#include "engine/device/store/StoreTransaction.h"

#include <set>

namespace qx {

/// What the clients of all stores share: one connect queue, the products, and one observer. Main thread only.
class InAppClient : public Object {
public:
    using ProductMap =
        std::vector<std::pair<std::string, std::shared_ptr<StoreProduct>>>; ///< By id, in the store's order.

    /// Answers at once when connected. Otherwise joins the attempt under way, or starts one.
    void Connect(const ResultCallback<>& callback);
    void Connect(const ProductList& products, const ResultCallback<>& callback);
    bool IsConnected() const { return m_IsConnected; }

    /// The first observer stays. Unfinished purchases come to it once the client is connected, or has tried to.
    void SetTransactionObserver(std::shared_ptr<ITransactionObserver> observer);

    /// Null when the store has not named it.
    std::shared_ptr<StoreProduct> GetProductById(std::string_view id) const;
    std::vector<std::shared_ptr<StoreProduct>> Products() const;

    virtual void AddPayment(const std::string& productId, const std::string& payload) = 0;
    virtual void RestoreCompletedTransactions() = 0;

    /// To be called once the goods have been handed over. Until then the purchase comes again at every start.
    virtual void FinishTransaction(const std::shared_ptr<StoreTransaction>& transaction) = 0;

protected:
    virtual void ConnectToService(const ResultCallback<>& callback) = 0;
    virtual void ConnectToService(const ProductList& products, const ResultCallback<>& callback) = 0;
    virtual void ObserveTransactions() = 0;
    virtual ProductMap GetServerProductsInfo() = 0;

    void UpdateTransaction(const std::shared_ptr<StoreTransaction>& transaction);
    void CompleteRestore(const std::shared_ptr<ChannelResult>& result);

    /// One update for each purchase of the reply, or a failed one.
    template <class Transaction>
    void UpdateTransactions(const std::string& productId, const ChannelPurchasesResult& reply) {
        if (reply.IsFailed())
            UpdateTransaction(std::make_shared<Transaction>(productId, reply));
        for (const auto& purchase : reply.Purchases()) {
            if (purchase->m_PurchaseState == ChannelPurchase::PURCHASED && !purchase->m_PurchaseToken.empty())
                m_BoughtDuringScan.insert(purchase->m_PurchaseToken);
            UpdateTransaction(std::make_shared<Transaction>(purchase));
        }
    }

    /// A scan of what is owned also lists what is bought while it is under way, which must not be delivered twice.
    void BeginScan() { m_BoughtDuringScan.clear(); }
    bool WasBoughtDuringScan(const ChannelPurchase& purchase) const {
        return m_BoughtDuringScan.contains(purchase.m_PurchaseToken);
    }

    /// The first entry of an id wins; later ones are reported.
    static ProductMap MapById(const ProductList& products);
    static void ReportUnknownProduct(const std::string& productId);

private:
    void OnConnected(const std::shared_ptr<ChannelResult>& result);
    void RegisterObserver();

    bool m_IsConnected = false, m_IsObserverRegistered = false;
    WaitingList<> m_Connecting;
    ProductMap m_ProductMap;
    std::set<std::string> m_BoughtDuringScan; ///< Purchase tokens.
    std::shared_ptr<ITransactionObserver> m_Observer;
};

} // namespace qx
