#pragma once

#include "engine/device/ChannelResult.h"

#include <cstdint>
#include <vector>

namespace qx {

enum class SkuType { Undefined = 0, InApp = 1, Subs = 2 };

/// One product as a store describes it. Amounts are millionths of the currency unit.
class ChannelSkuDetails final : public Object {
public:
    ChannelSkuDetails() = default;

    /// A template: a product that has been declared but not yet fetched.
    ChannelSkuDetails(std::string sku, SkuType type);

    SkuType GetSkuType() const;

    std::string m_Type, m_Sku, m_Title, m_Description, m_FreeTrialPeriod, m_IconUrl;
    std::string m_IntroductoryPrice, m_IntroductoryPriceCycles, m_IntroductoryPricePeriod;
    std::string m_OriginalPrice, m_Price, m_PriceCurrencyCode, m_SubscriptionPeriod, m_OriginalJson;
    std::int64_t m_IntroductoryPriceAmountMicros = 0, m_OriginalPriceAmountMicros = 0, m_PriceAmountMicros = 0;
    int m_SkuDetailsHashId = 0;
    bool m_IsConsumable = false;
};

class ChannelSkuDetailsResult final : public ChannelResult {
public:
    std::vector<ChannelSkuDetails> m_SkuDetailsList;
};

} // namespace qx
