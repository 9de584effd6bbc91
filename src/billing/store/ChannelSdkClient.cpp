/*
 * Sells through the channel SDK and settles what the player still owns. Registration fills a
 * static list of templates, a connect adds the fetched details to m_Products, and GetProduct
 * searches both. A payment's result becomes transaction updates, and FinishTransaction later
 * consumes the purchase and records its id. A scan of owned purchases relies on those ids to
 * choose between consuming again and delivering again, so products must be known before it runs.
 */
#include "billing/store/ChannelSdkClient.h"

#include "billing/sdk/ChannelBilling.h"
#include "engine/core/FixedText.h"
#include "engine/device/store/CompletedPurchases.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/Log.h"

namespace qx {
namespace {

/// Not sold in these stores.
constexpr std::string_view SUBSCRIPTION_PASS = "sp_subscription_pass_9.99";

} // namespace

// Empties only the registered templates. Details already fetched stay in m_Products, so GetProduct
// can still find those products.
void ChannelSdkClient::ClearProduct() {
    QX_HOOK(ChannelSdkClient, ClearProduct);
    ProductList::s_Android.Clear();
}

void ChannelSdkClient::RegisterProduct(const std::string& productId, int type) {
    QX_HOOK(ChannelSdkClient, RegisterProduct, productId, type);
    // The pass is dropped without a message, so GetProduct knows it only if the SDK itself
    // returned details for it.
    if (productId != SUBSCRIPTION_PASS)
        ProductList::s_Android.Add({productId, static_cast<SkuType>(type)});
}

std::shared_ptr<ChannelSkuDetails> ChannelSdkClient::GetProduct(const std::string& sku) {
    QX_HOOK(ChannelSdkClient, GetProduct, sku);
    const auto fetched = m_Products.Find(sku);
    return fetched ? fetched : ProductList::s_Android.Find(sku);
}

void ChannelSdkClient::ConnectToService(const ResultCallback<>& callback) {
    QX_HOOK(ChannelSdkClient, ConnectToService, callback);
    ConnectToService({}, callback);
}

void ChannelSdkClient::ConnectToService(const ProductList& products, const ResultCallback<>& callback) {
    QX_HOOK(ChannelSdkClient, ConnectToService, products, callback);
    ChannelBilling::Connect([self = SharedFrom(this), callback](const auto& result) {
        // Only a successful result that carries product details fills the list. Whatever the
        // result is, it goes on to the callback afterwards.
        if (auto* fetched = dynamic_cast<ChannelSkuDetailsResult*>(result.get()); fetched && fetched->IsSucceeded()) {
            for (ChannelSkuDetails& details : fetched->m_SkuDetailsList) {
                // FinishNativeTransaction consumes only products with this flag, so it is set
                // before the details are stored.
                details.m_IsConsumable = true;
                self->m_Products.Add(details);
            }
        }
        callback(result);
    });
}

InAppClient::ProductMap ChannelSdkClient::GetServerProductsInfo() {
    QX_HOOK(ChannelSdkClient, GetServerProductsInfo);
    return MapById(m_Products);
}

void ChannelSdkClient::AddPayment(const std::string& productId, const std::string& payload) {
    QX_HOOK(ChannelSdkClient, AddPayment, productId, payload);
    const auto product = GetProduct(productId);
    if (!product)
        return ReportUnknownProduct(productId);
    ChannelBilling::Purchase(product, payload, [self = SharedFrom(this), productId](const auto& result) {
        self->UpdateTransactions<AndroidTransaction>(productId, Required(result, "result"));
        // The store refuses to sell a product that is still owned. The scan finds that earlier
        // purchase and either consumes it or delivers it again.
        if (result->GetError()->m_code == ChannelPurchasesResult::ALREADY_OWNED)
            self->GetPurchaseRecords(nullptr);
    });
}

void ChannelSdkClient::RestoreCompletedTransactions() {
    QX_HOOK(ChannelSdkClient, RestoreCompletedTransactions);
}

void ChannelSdkClient::FinishTransaction(const std::shared_ptr<StoreTransaction>& transaction) {
    QX_HOOK(ChannelSdkClient, FinishTransaction, transaction);
    // A failed transaction has nothing to consume, and its id must not be recorded as completed.
    if (Required(transaction, "transaction").State == TransactionState::Failed)
        return;
    if (!dynamic_cast<const AndroidTransaction*>(transaction.get()))
        throw ArgumentError("'transaction' is of the wrong transaction class: no Android store made it");
    FinishNativeTransaction(transaction->NativeTemplate);
    // This record makes a later scan treat the purchase as processed. If the store still reports
    // it as owned, Recover consumes it again instead of handing over the goods twice.
    CompletedPurchases::Register(transaction->Id);
}

void ChannelSdkClient::FinishNativeTransaction(const std::shared_ptr<ChannelPurchase>& purchase) {
    QX_HOOK(ChannelSdkClient, FinishNativeTransaction, purchase);
    const auto product = GetProduct(purchase->m_Sku);
    if (!product)
        Console::Error("[Store] The transaction is finished, but no product was found for the id {}.", purchase->m_Sku);
    else if (product->GetSkuType() == SkuType::InApp && product->m_IsConsumable)
        ChannelBilling::Consume(purchase->m_PurchaseToken, nullptr);
}

void ChannelSdkClient::ObserveTransactions() {
    QX_HOOK(ChannelSdkClient, ObserveTransactions);
    GetPurchaseRecords(nullptr);
}

void ChannelSdkClient::GetPurchaseRecords(const RecordsCallback& callback) {
    QX_HOOK(ChannelSdkClient, GetPurchaseRecords, callback);
    // Comes before the request, because Recover asks WasBoughtDuringScan once the answer is there.
    BeginScan();
    ChannelBilling::GetPurchases([self = SharedFrom(this), callback](const auto& result) {
        if (Required(result, "result").IsFailed())
            return;
        if (!result->m_Purchases)
            return Log::Error(FixedText("purchases is null!"));
        const Records records = self->Recover(result->Purchases());
        if (callback)
            callback(result, records);
    });
}

ChannelSdkClient::Records ChannelSdkClient::Recover(const std::vector<std::shared_ptr<ChannelPurchase>>& owned) {
    QX_HOOK(ChannelSdkClient, Recover, owned);
    Records records;
    // A purchase without a known product is neither consumed, delivered nor returned. Of three
    // owned purchases with one unknown sku, two records go on.
    for (const auto& purchase : owned)
        if (const auto record = std::make_shared<ChannelAndroidPurchaseRecord>(purchase); record->IsValid())
            records.push_back(record);
    for (const auto& record : records) {
        const auto& purchase = record->Purchase();
        if (record->WasProcessedLocally()) {
            Console::Info("[Store] The transaction for {} was finished; completing it on the native side.",
                          purchase->m_Sku);
            FinishNativeTransaction(purchase);
        } else if (!WasBoughtDuringScan(*purchase)) {
            Console::Info("[Store] Found an unprocessed transaction for {}; restarting it.", purchase->m_Sku);
            // The purchase takes the same route to the game as a new one. Those bought during the
            // scan are passed over, as AddPayment already reports its own result.
            UpdateTransaction(std::make_shared<AndroidTransaction>(purchase));
        }
    }
    return records;
}

QX_CLASS(ChannelAbstract, "qx.ChannelAbstract", InAppClient) {}

QX_CLASS(ChannelSdkClient, "qx.ChannelSdkClient", ChannelAbstract) {
    c.Implements<IChannelGeneral>();
}

} // namespace qx
