#include "engine/device/store/PlatformStore.h"

#include "engine/device/simulated/SimulatedStore.h"

namespace qx {

void PlatformStore::Connect(ResultCallback<> callback) {
    SimulatedStore::Connect().SendDecoded(std::move(callback));
}

void PlatformStore::QueryProducts(const ProductList& templates, ResultCallback<ChannelSkuDetailsResult> callback) {
    SimulatedStore::GetProductsDetails(templates).SendDecoded(std::move(callback));
}

void PlatformStore::QueryOwned(ResultCallback<ChannelPurchasesResult> callback) {
    SimulatedStore::GetOwnedPurchases().SendDecoded(std::move(callback));
}

void PlatformStore::Purchase(const ChannelSkuDetails& product, const std::string& payload,
                             ResultCallback<ChannelPurchasesResult> callback) {
    SimulatedStore::Purchase(product, payload).SendDecoded(std::move(callback));
}

void PlatformStore::Consume(const std::string& token) {
    SimulatedStore::Consume(token).Send();
}

void PlatformStore::Acknowledge(const std::string& token) {
    SimulatedStore::Acknowledge(token).Send();
}

} // namespace qx
