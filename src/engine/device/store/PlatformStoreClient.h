#pragma once

#include "engine/device/store/InAppClient.h"

namespace qx {

/// The in-app client of the system's own store. The stores differ only in where their products are declared.
class PlatformStoreClient : public InAppClient {
public:
    void AddPayment(const std::string& productId, const std::string& payload) override;

    /// Delivers what stays owned once more, as restored, and then one result.
    void RestoreCompletedTransactions() override;

    /// A failed or pending transaction has nothing to finish.
    void FinishTransaction(const std::shared_ptr<StoreTransaction>& transaction) override;

protected:
    virtual ProductList Templates() const = 0;

    /// Null when the product cannot be bought.
    virtual std::shared_ptr<ChannelSkuDetails> FindProduct(const std::string& productId) const;

    void ConnectToService(const ResultCallback<>& callback) override;
    void ConnectToService(const ProductList& products, const ResultCallback<>& callback) override;
    void ObserveTransactions() override;
    ProductMap GetServerProductsInfo() override;

private:
    void FetchProducts(const ProductList& templates, const ResultCallback<>& callback);
    void Settle(const ChannelPurchase& purchase);

    ProductList m_Fetched;
};

class GooglePlayClient : public PlatformStoreClient {
protected:
    ProductList Templates() const override { return ProductList::s_Android; }
};

class AppStoreClient : public PlatformStoreClient {
protected:
    ProductList Templates() const override { return ProductList::s_AppStore; }
};

/// Lists the ids of the setting "editorProducts", and sells any other id as a consumable.
class EditorStoreClient : public PlatformStoreClient {
protected:
    ProductList Templates() const override;
    std::shared_ptr<ChannelSkuDetails> FindProduct(const std::string& productId) const override;
};

} // namespace qx
