#pragma once

#include "billing/IChannelGeneral.h"
#include "billing/store/ChannelAbstract.h"
#include "billing/store/ChannelAndroidPurchaseRecord.h"

namespace qx {

/// The in-app client of every store behind the channel SDK. A purchase that the store still reports as owned is
/// consumed again if the game has finished it, and delivered again if not.
class ChannelSdkClient : public ChannelAbstract, public IChannelGeneral {
public:
    using Records = std::vector<std::shared_ptr<ChannelAndroidPurchaseRecord>>;
    using RecordsCallback = std::function<void(const std::shared_ptr<ChannelPurchasesResult>&, const Records&)>;

    void ClearProduct() override;
    void RegisterProduct(const std::string& productId, int type) override;

    /// The fetched details, else the registered template, else null.
    std::shared_ptr<ChannelSkuDetails> GetProduct(const std::string& sku);

    void AddPayment(const std::string& productId, const std::string& payload) override;
    void RestoreCompletedTransactions() override; ///< Does nothing: these stores restore nothing.
    void FinishTransaction(const std::shared_ptr<StoreTransaction>& transaction) override;

    /// Consumes the purchase if its product is a consumable.
    void FinishNativeTransaction(const std::shared_ptr<ChannelPurchase>& purchase);

    /// Scans what the player owns. The callback is optional, and is not called when the store does not say.
    void GetPurchaseRecords(const RecordsCallback& callback);

protected:
    void ConnectToService(const ResultCallback<>& callback) override;
    void ConnectToService(const ProductList& products, const ResultCallback<>& callback) override;
    void ObserveTransactions() override;
    ProductMap GetServerProductsInfo() override;

private:
    Records Recover(const std::vector<std::shared_ptr<ChannelPurchase>>& owned);

    ProductList m_Products;
};

} // namespace qx
