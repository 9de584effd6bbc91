#pragma once

#include "engine/device/simulated/SimulatedRequest.h"
#include "engine/device/store/ProductList.h"

namespace qx {

/// The one store behind all channels. What the user owns is in ledger.json of the device folder; a purchase stays
/// there until it is consumed. The replies have the channel SDK's form.
class SimulatedStore {
public:
    static SimulatedRequest Connect();
    static SimulatedRequest GetProductsDetails(const ProductList& templates);
    static SimulatedRequest GetOwnedPurchases();
    static SimulatedRequest Purchase(const ChannelSkuDetails& product, const std::string& payload);
    static SimulatedRequest Consume(const std::string& token);
    static SimulatedRequest Acknowledge(const std::string& token);
};

} // namespace qx
