/*
 * Converts between the product type as an enum and as the text that stores use, and binds the
 * product's members to their names. A product can start as a template with just an id and a type;
 * a fetched one has its price and titles too. The type is kept as text, and GetSkuType works out
 * the enum at each call.
 */
#include "engine/device/store/ChannelSkuDetails.h"

#include "engine/core/Strings.h"
#include "engine/script/Registry.h"

namespace qx {

// All other members keep their defaults, so a template's amounts are 0 and its texts empty.
ChannelSkuDetails::ChannelSkuDetails(std::string sku, SkuType type)
    : m_Type(type == SkuType::InApp  ? "inapp"
             : type == SkuType::Subs ? "subs"
                                     : "undefined"),
      m_Sku(std::move(sku)) {}

SkuType ChannelSkuDetails::GetSkuType() const {
    // Case is ignored: "INAPP" and "inapp" both give InApp.
    const std::string name = ToLower(m_Type);
    // Any other text, such as "undefined" or an empty one, gives Undefined, so the constructor's
    // three names read back as what they were made from.
    return name == "inapp" ? SkuType::InApp : name == "subs" ? SkuType::Subs : SkuType::Undefined;
}

QX_CLASS(ChannelSkuDetails, "qx.ChannelSkuDetails") {
    c.StoredField<&ChannelSkuDetails::m_Type>("m_Type");
    c.StoredField<&ChannelSkuDetails::m_Sku>("m_Sku");
    c.StoredField<&ChannelSkuDetails::m_Title>("m_Title");
    c.StoredField<&ChannelSkuDetails::m_Description>("m_Description");
    c.StoredField<&ChannelSkuDetails::m_FreeTrialPeriod>("m_FreeTrialPeriod");
    c.StoredField<&ChannelSkuDetails::m_IconUrl>("m_IconUrl");
    c.StoredField<&ChannelSkuDetails::m_IntroductoryPrice>("m_IntroductoryPrice");
    c.StoredField<&ChannelSkuDetails::m_IntroductoryPriceAmountMicros>("m_IntroductoryPriceAmountMicros");
    // Kept as text, unlike the amounts around it.
    c.StoredField<&ChannelSkuDetails::m_IntroductoryPriceCycles>("m_IntroductoryPriceCycles");
    c.StoredField<&ChannelSkuDetails::m_IntroductoryPricePeriod>("m_IntroductoryPricePeriod");
    c.StoredField<&ChannelSkuDetails::m_OriginalPrice>("m_OriginalPrice");
    c.StoredField<&ChannelSkuDetails::m_OriginalPriceAmountMicros>("m_OriginalPriceAmountMicros");
    c.StoredField<&ChannelSkuDetails::m_Price>("m_Price");
    // In millionths: 1990000 stands for 1.99 of the currency.
    c.StoredField<&ChannelSkuDetails::m_PriceAmountMicros>("m_PriceAmountMicros");
    c.StoredField<&ChannelSkuDetails::m_PriceCurrencyCode>("m_PriceCurrencyCode");
    c.StoredField<&ChannelSkuDetails::m_SubscriptionPeriod>("m_SubscriptionPeriod");
    c.StoredField<&ChannelSkuDetails::m_OriginalJson>("m_OriginalJson");
    c.StoredField<&ChannelSkuDetails::m_SkuDetailsHashId>("m_SkuDetailsHashId");
    c.StoredField<&ChannelSkuDetails::m_IsConsumable>("m_IsConsumable");
}

QX_CLASS(ChannelSkuDetailsResult, "qx.ChannelSkuDetailsResult", ChannelResult) {
    c.Stored<&ChannelSkuDetailsResult::m_SkuDetailsList>("m_SkuDetailsList");
}

} // namespace qx
