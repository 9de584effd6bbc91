/*
 * Pairs an owned purchase with the product details that the running client has for its sku. The
 * constructor looks the product up once, so IsValid is settled at creation, while the processed
 * checks ask CompletedPurchases anew on each call.
 */
#include "billing/store/ChannelAndroidPurchaseRecord.h"

#include "billing/ChannelService.h"
#include "billing/store/ChannelSdkClient.h"
#include "engine/core/FixedText.h"
#include "engine/device/store/CompletedPurchases.h"
#include "engine/script/HotFix.h"

namespace qx {

ChannelAndroidPurchaseRecord::ChannelAndroidPurchaseRecord(const std::shared_ptr<ChannelPurchase>& purchase)
    : m_Sku(purchase->m_Sku), m_OrderId(purchase->m_OrderId), m_PurchaseToken(purchase->m_PurchaseToken),
      m_Purchase(purchase) {
    auto* client = dynamic_cast<ChannelSdkClient*>(&ChannelService::Client());
    if (!client)
        throw Error(FixedText("ChannelAndroidPurchaseRecord can only be used when ChannelService.Client os active"));
    m_SkuDetails = client->GetProduct(m_Sku);
    // A missing product is no error here. The record is still built, but IsValid returns false and
    // ChannelSdkClient leaves it out of its scan.
    if (!m_SkuDetails)
        Console::Warning(FixedText("Purchase record exists, but SkuDetails is not available for: {}"), m_Sku);
}

bool ChannelAndroidPurchaseRecord::WasProcessedLocally() const {
    QX_HOOK(ChannelAndroidPurchaseRecord, WasProcessedLocally);
    return IsTransactionCompleted(m_PurchaseToken) || IsTransactionCompleted(m_OrderId);
}

bool ChannelAndroidPurchaseRecord::IsTransactionCompleted(const std::string& transactionId) const {
    QX_HOOK(ChannelAndroidPurchaseRecord, IsTransactionCompleted, transactionId);
    return CompletedPurchases::Contains(transactionId);
}

} // namespace qx
