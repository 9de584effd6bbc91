/*
 * Turns a store's product details into the product that scripts read. The constructor copies the
 * texts, price and type out of the details once, while NativeTemplate goes on sharing the details
 * object itself. The registrations at the end expose the fields read-only, under names that
 * scripts depend on.
 */
#include "engine/device/store/StoreProduct.h"

#include "engine/script/Registry.h"

namespace qx {
namespace {

/// Stores append the app's name in brackets.
std::string WithoutAppName(std::string title) {
    // "Gem Pack (My Game)" has open 8 and close 17, so ten characters go and "Gem Pack" is left.
    // Without " (" open is npos, which is above every index, and the title stays whole.
    const std::size_t open = title.find(" ("), close = title.rfind(')');
    if (close != std::string::npos && open < close)
        title.erase(open, close - open + 1);
    return title;
}

ProductType ProductTypeOf(const ChannelSkuDetails& details) {
    if (details.GetSkuType() == SkuType::Subs)
        return ProductType::Subscription;
    // A type that is neither Subs nor InApp ends up as Consumable, whatever m_IsConsumable says.
    const bool lasts = details.GetSkuType() == SkuType::InApp && !details.m_IsConsumable;
    return lasts ? ProductType::NonConsumable : ProductType::Consumable;
}

} // namespace

StoreProduct::StoreProduct(const std::shared_ptr<ChannelSkuDetails>& details)
    : Id(details->m_Sku), Price(details->m_Price), Title(WithoutAppName(details->m_Title)),
      Description(details->m_Description), PriceCurrencyCode(details->m_PriceCurrencyCode), Icon(details->m_IconUrl),
      PriceInMicros(details->m_PriceAmountMicros), Type(ProductTypeOf(*details)), NativeTemplate(details) {}

QX_ENUM(ProductType, "qx.ProductType") {
    e.Publish();
    e.Add("Consumable", ProductType::Consumable);
    e.Add("NonConsumable", ProductType::NonConsumable);
    e.Add("Subscription", ProductType::Subscription);
}

QX_CLASS(StoreProduct, "qx.StoreProduct") {
    c.ReadOnlyField<&StoreProduct::Id>("Id");
    c.ReadOnlyField<&StoreProduct::Price>("Price");
    c.ReadOnlyField<&StoreProduct::PriceInMicros>("PriceInMicros");
    c.ReadOnlyField<&StoreProduct::Title>("Title");
    c.ReadOnlyField<&StoreProduct::Description>("Description");
    c.ReadOnlyField<&StoreProduct::PriceCurrencyCode>("PriceCurrencyCode");
    c.ReadOnlyField<&StoreProduct::Icon>("Icon");
    c.ReadOnlyField<&StoreProduct::Type>("Type");
    c.ReadOnlyField<&StoreProduct::IsActive>("IsActive");
    c.ReadOnlyField<&StoreProduct::NativeTemplate>("NativeTemplate");
}

} // namespace qx
