#pragma once

#include "engine/device/store/ChannelSkuDetails.h"

namespace qx {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product as scripts see it, whatever the store.
class StoreProduct final : public Object {
public:
    explicit StoreProduct(const std::shared_ptr<ChannelSkuDetails>& details);

    std::string Id, Price, Title, Description, PriceCurrencyCode;
    std::string Icon; ///< The picture's address.
    std::int64_t PriceInMicros;
    ProductType Type;
    bool IsActive = true;
    std::shared_ptr<ChannelSkuDetails> NativeTemplate;
};

} // namespace qx
