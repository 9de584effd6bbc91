#pragma once

#include "engine/device/ChannelResult.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qx {

/// One purchase as a store describes it.
class ChannelPurchase final : public Object {
public:
    static constexpr int PURCHASED = 1, PENDING = 2; ///< Values of m_PurchaseState; any other value is unspecified.

    std::string m_Type, m_Sku, m_OrderId, m_PackageName, m_DeveloperPayload;
    std::string m_PurchaseToken, m_OriginalJson, m_Signature; ///< These prove the purchase: keep them out of logs.
    std::int64_t m_PurchaseTime = 0;                          ///< Milliseconds since the Unix epoch.
    int m_PurchaseState = 0;
    bool m_IsAutoRenewing = false, m_IsAcknowledged = false;
};

class ChannelPurchasesResult final : public ChannelResult {
public:
    static constexpr int ALREADY_OWNED = 2000008; ///< The error code for buying what has not been consumed yet.

    /// Copies that scripts can hold; none of a failed reply.
    std::vector<std::shared_ptr<ChannelPurchase>> Purchases() const;

    /// Nothing only when the reply says null; a missing member is an empty list.
    std::optional<std::vector<ChannelPurchase>> m_Purchases{std::in_place};
    int m_ResponseCode = 0;
};

class ChannelConsumeResult final : public ChannelResult {
public:
    std::string m_PurchaseToken;
};

} // namespace qx
