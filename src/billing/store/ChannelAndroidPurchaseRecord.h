#pragma once

#include "engine/device/store/ChannelPurchase.h"
#include "engine/device/store/ChannelSkuDetails.h"

namespace qx {

/// A purchase that the player owns, with its product as the running client knows it.
class ChannelAndroidPurchaseRecord final : public Object {
public:
    /// Throws unless the running client is one of the channel SDK's.
    explicit ChannelAndroidPurchaseRecord(const std::shared_ptr<ChannelPurchase>& purchase);

    const std::shared_ptr<ChannelPurchase>& Purchase() const { return m_Purchase; }
    const std::shared_ptr<ChannelSkuDetails>& SkuDetails() const { return m_SkuDetails; }
    bool IsLocal() const { return m_IsLocal; }
    bool IsValid() const { return m_SkuDetails != nullptr; }

    /// Whether the game has handed over its goods.
    bool WasProcessedLocally() const;
    bool IsTransactionCompleted(const std::string& transactionId) const;

private:
    std::string m_Sku, m_OrderId, m_PurchaseToken;
    bool m_IsLocal = true;
    std::shared_ptr<ChannelSkuDetails> m_SkuDetails;
    std::shared_ptr<ChannelPurchase> m_Purchase;
};

} // namespace qx
