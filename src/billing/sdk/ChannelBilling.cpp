#include "billing/sdk/ChannelBilling.h"

#include "billing/sdk/MaskSecrets.h"
#include "billing/sdk/NativeChannelAPI.h"
#include "engine/core/FixedText.h"
#include "engine/device/store/ProductList.h"
#include "engine/script/HotFix.h"
#include "framework/Log.h"

namespace qx {
namespace {

/// Decodes an answer, logs it ({0} the code, {1} the message, {2} the text) and hands it on.
template <class Result>
NativeChannelAPI::Callback Decoding(const char* logFormat, const ResultCallback<Result>& callback) {
    return [logFormat, callback](const std::string& json) {
        const auto result = ChannelResult::Decode<Result>(json);
        const auto error = result->GetError();
        Log::InfoFormat(logFormat, {error->m_code, error->m_message, MaskSecrets(json)});
        if (callback)
            callback(result);
    };
}

} // namespace

void ChannelBilling::Connect(const ResultCallback<>& callback) {
    QX_HOOK_STATIC(ChannelBilling, Connect, callback);
    Log::Info(FixedText("[SDK] start connect service."));
    if (const auto cached = m_SuccessInitResultCache) {
        if (callback)
            callback(cached);
        return;
    }
    if (callback)
        s_OnConnect.Connect(callback);
    if (std::exchange(s_IsConnectionInProgress, true))
        return;
    NativeChannelAPI::Connect(Decoding<ChannelResult>(
        FixedText("[SDK] connected service. code: {0}, msg: {1}, s: {2}."), [](const auto& result) {
            if (result->IsSucceeded())
                GetProducts(FinishConnect);
            else
                FinishConnect(result);
        }));
}

/// The state is settled before anyone hears of it, so that a callback may connect again.
void ChannelBilling::FinishConnect(const std::shared_ptr<ChannelResult>& result) {
    QX_HOOK_STATIC(ChannelBilling, FinishConnect, result);
    if (Required(result, "result").IsSucceeded())
        SaveConnectionResult(result);
    s_IsConnectionInProgress = false;
    std::exchange(s_OnConnect, {}).Emit(result);
}

void ChannelBilling::SaveConnectionResult(const std::shared_ptr<ChannelResult>& result) {
    QX_HOOK_STATIC(ChannelBilling, SaveConnectionResult, result);
    m_SuccessInitResultCache = result;
}

void ChannelBilling::GetProducts(const ResultCallback<ChannelSkuDetailsResult>& callback) {
    QX_HOOK_STATIC(ChannelBilling, GetProducts, callback);
    Log::Info(FixedText("[SDK] start get products."));
    if (s_GetPurchasesRequestCallback.Join(callback))
        NativeChannelAPI::GetProductsDetails(
            GetProductIds(), Decoding<ChannelSkuDetailsResult>(
                                 FixedText("[SDK] get products result. code: {0}, msg: {1}."),
                                 [](const auto& result) { s_GetPurchasesRequestCallback.Answer(result); }));
}

std::vector<std::string> ChannelBilling::GetProductIds() {
    QX_HOOK_STATIC(ChannelBilling, GetProductIds);
    return ProductList::s_Android.Ids();
}

void ChannelBilling::GetPurchases(const ResultCallback<ChannelPurchasesResult>& callback) {
    QX_HOOK_STATIC(ChannelBilling, GetPurchases, callback);
    Log::Info(FixedText("[SDK] start get unconsumes."));
    if (s_GetUnconsumeRequestCallback.Join(callback))
        NativeChannelAPI::GetOwnedList(
            Decoding<ChannelPurchasesResult>(FixedText("[SDK] get unconsumes result. code: {0}, msg: {1}, s: {2}."),
                                             [](const auto& result) { s_GetUnconsumeRequestCallback.Answer(result); }));
}

void ChannelBilling::Purchase(const std::shared_ptr<ChannelSkuDetails>& product, const std::string& developerPayload,
                              const ResultCallback<ChannelPurchasesResult>& callback) {
    QX_HOOK_STATIC(ChannelBilling, Purchase, product, developerPayload, callback);
    const std::string productId = Required(product, "product").m_Sku;
    Log::InfoFormat(FixedText("[SDK] start purchase. product id: {0}, developer payload: {1}"),
                    {productId, developerPayload});
    NativeChannelAPI::PurchaseProduct(
        productId, developerPayload,
        Decoding(FixedText("[SDK] purchase result. code: {0}, msg: {1}, s: {2}."), callback));
}

void ChannelBilling::Purchase(const std::shared_ptr<ChannelSkuDetails>& product,
                              const ResultCallback<ChannelPurchasesResult>& callback) {
    QX_HOOK_STATIC(ChannelBilling, Purchase, product, callback);
    Purchase(product, "", callback);
}

void ChannelBilling::Consume(const std::string& purchaseToken, const ResultCallback<ChannelConsumeResult>& callback) {
    QX_HOOK_STATIC(ChannelBilling, Consume, purchaseToken, callback);
    Log::InfoFormat(FixedText("[SDK] start consume. purchaseToken: {0}."), {SECRET_MASK});
    NativeChannelAPI::Consume(purchaseToken,
                              Decoding(FixedText("[SDK] consume result. code: {0}, msg: {1}."), callback));
}

} // namespace qx
