/*
 * Lets the game register its products with the systems' own stores. The Google and App Store
 * clients write to two separate static lists, so clearing one leaves the other as it was, while
 * the editor client stores nothing.
 */
#include "billing/store/PlatformChannels.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
void ChannelAndroidGoogle::ClearProduct() {
    QX_HOOK(ChannelAndroidGoogle, ClearProduct);
    ProductList::s_Android.Clear();
}

void ChannelAndroidGoogle::RegisterProduct(const std::string& productId, int type) {
    QX_HOOK(ChannelAndroidGoogle, RegisterProduct, productId, type);
    // The id doubles as the title, and the product counts as consumable whatever its type.
    ChannelSkuDetails product(productId, static_cast<SkuType>(type));
    product.m_Title = productId;
    product.m_IsConsumable = true;
    ProductList::s_Android.Add(product);
}

void ChannelIOSOfficial::ClearProduct() {
    QX_HOOK(ChannelIOSOfficial, ClearProduct);
    ProductList::s_AppStore.Clear();
}

void ChannelIOSOfficial::RegisterProduct(const std::string& productId, int type) {
    QX_HOOK(ChannelIOSOfficial, RegisterProduct, productId, type);
    // The `type` argument does not reach the list: products registered with types 0 and 1 are both
    // stored as Undefined.
    ProductList::s_AppStore.Add({productId, SkuType::Undefined});
}

void ChannelEditor::ClearProduct() {
    QX_HOOK(ChannelEditor, ClearProduct);
}

void ChannelEditor::RegisterProduct(const std::string& productId, int type) {
    QX_HOOK(ChannelEditor, RegisterProduct, productId, type);
}

QX_CLASS(ChannelAndroidGoogle, "qx.ChannelAndroidGoogle", InAppClient) {
    c.Implements<IChannelGeneral>();
    c.New<>();
}

QX_CLASS(ChannelIOSOfficial, "qx.ChannelIOSOfficial", InAppClient) {
    c.Implements<IChannelGeneral>();
    c.New<>();
}

QX_CLASS(ChannelEditor, "qx.ChannelEditor", InAppClient) {
    c.Implements<IChannelGeneral>();
    c.New<>();
}

} // namespace qx
