/*
 * Gives scripts access to the purchase replies. The tables at the end bind names to the C++
 * members, and Purchases turns the reply's plain values into shared objects. The quoted names are
 * a contract with whoever uses them: renaming a C++ member is harmless as long as its text stays.
 */
#include "engine/device/store/ChannelPurchase.h"

#include "engine/script/Registry.h"

namespace qx {

std::vector<std::shared_ptr<ChannelPurchase>> ChannelPurchasesResult::Purchases() const {
    std::vector<std::shared_ptr<ChannelPurchase>> purchases;
    // Both tests are needed: a reply can succeed and still say null, and an empty optional must
    // not be dereferenced. Either case gives an empty list, not an error.
    if (IsSucceeded() && m_Purchases)
        for (const ChannelPurchase& purchase : *m_Purchases)
            purchases.push_back(std::make_shared<ChannelPurchase>(purchase));
    return purchases;
}

QX_CLASS(ChannelPurchase, "qx.ChannelPurchase") {
    c.StoredField<&ChannelPurchase::m_Type>("m_Type");
    c.StoredField<&ChannelPurchase::m_OrderId>("m_OrderId");
    c.StoredField<&ChannelPurchase::m_PackageName>("m_PackageName");
    c.StoredField<&ChannelPurchase::m_PurchaseTime>("m_PurchaseTime");
    c.StoredField<&ChannelPurchase::m_PurchaseState>("m_PurchaseState");
    c.StoredField<&ChannelPurchase::m_DeveloperPayload>("m_DeveloperPayload");
    c.StoredField<&ChannelPurchase::m_PurchaseToken>("m_PurchaseToken");
    c.StoredField<&ChannelPurchase::m_IsAutoRenewing>("m_IsAutoRenewing");
    c.StoredField<&ChannelPurchase::m_IsAcknowledged>("m_IsAcknowledged");
    c.StoredField<&ChannelPurchase::m_OriginalJson>("m_OriginalJson");
    c.StoredField<&ChannelPurchase::m_Signature>("m_Signature");
    c.StoredField<&ChannelPurchase::m_Sku>("m_Sku");
}

// Naming ChannelResult as the base ties this class to the one that holds the reply's success or
// error.
QX_CLASS(ChannelPurchasesResult, "qx.ChannelPurchasesResult", ChannelResult) {
    c.Stored<&ChannelPurchasesResult::m_Purchases>("m_Purchases");
    c.Stored<&ChannelPurchasesResult::m_ResponseCode>("m_ResponseCode");
}

QX_CLASS(ChannelConsumeResult, "qx.ChannelConsumeResult", ChannelResult) {
    c.Stored<&ChannelConsumeResult::m_PurchaseToken>("m_PurchaseToken");
}

} // namespace qx
