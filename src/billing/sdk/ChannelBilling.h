#pragma once

#include "engine/core/Signal.h"
#include "engine/device/WaitingList.h"
#include "engine/device/store/ChannelPurchase.h"
#include "engine/device/store/ChannelSkuDetails.h"

namespace qx {

/// The store side of the channel SDK: decodes and logs its answers, and lets callers share the expensive requests.
/// Main thread only.
class ChannelBilling {
public:
    /// Connects and fetches the products, whose answer is the callback's. Once that has succeeded, answers at once.
    static void Connect(const ResultCallback<>& callback);
    static void SaveConnectionResult(const std::shared_ptr<ChannelResult>& result);

    static void GetProducts(const ResultCallback<ChannelSkuDetailsResult>& callback);
    static std::vector<std::string> GetProductIds();

    /// What the player owns and has not consumed.
    static void GetPurchases(const ResultCallback<ChannelPurchasesResult>& callback);

    static void Purchase(const std::shared_ptr<ChannelSkuDetails>& product, const std::string& developerPayload,
                         const ResultCallback<ChannelPurchasesResult>& callback);
    static void Purchase(const std::shared_ptr<ChannelSkuDetails>& product,
                         const ResultCallback<ChannelPurchasesResult>& callback);
    static void Consume(const std::string& purchaseToken, const ResultCallback<ChannelConsumeResult>& callback);

    /// Its listeners hear the next connect answer, and are then forgotten.
    static inline Signal<const std::shared_ptr<ChannelResult>&> s_OnConnect;

private:
    static void FinishConnect(const std::shared_ptr<ChannelResult>& result);

    static inline std::shared_ptr<ChannelResult> m_SuccessInitResultCache;
    static inline bool s_IsConnectionInProgress = false;
    static inline WaitingList<ChannelSkuDetailsResult> s_GetPurchasesRequestCallback;
    static inline WaitingList<ChannelPurchasesResult> s_GetUnconsumeRequestCallback;
};

} // namespace qx
