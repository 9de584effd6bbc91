#pragma once

#include "billing/IChannelGeneral.h"
#include "billing/store/ChannelAbstract.h"

namespace qx {

/// The Windows store sells nothing: every operation does nothing, and a connect request is never answered.
class WindowMicrosoft final : public ChannelAbstract, public IChannelGeneral {
public:
    void ClearProduct() override;
    void RegisterProduct(const std::string& productId, int type) override;
    void AddPayment(const std::string& productId, const std::string& payload) override;
    void RestoreCompletedTransactions() override;
    void FinishTransaction(const std::shared_ptr<StoreTransaction>& transaction) override;

private:
    void ConnectToService(const ResultCallback<>& callback) override;
    void ConnectToService(const ProductList& products, const ResultCallback<>& callback) override;
    void ObserveTransactions() override;
    ProductMap GetServerProductsInfo() override;
};

} // namespace qx
