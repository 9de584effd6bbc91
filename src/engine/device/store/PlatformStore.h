#pragma once

#include "engine/device/store/ChannelPurchase.h"
#include "engine/device/store/ProductList.h"

namespace qx {

/// The store that comes with the device's system. Every answer arrives on the main thread, in a later frame.
class PlatformStore {
public:
    static void Connect(ResultCallback<> callback);

    /// The details of those products that the store sells.
    static void QueryProducts(const ProductList& templates, ResultCallback<ChannelSkuDetailsResult> callback);

    /// Every purchase that has not been consumed.
    static void QueryOwned(ResultCallback<ChannelPurchasesResult> callback);

    static void Purchase(const ChannelSkuDetails& product, const std::string& payload,
                         ResultCallback<ChannelPurchasesResult> callback);

    /// Ends the ownership, so that the product can be bought again.
    static void Consume(const std::string& token);

    /// Marks a purchase that stays owned as delivered.
    static void Acknowledge(const std::string& token);
};

} // namespace qx
