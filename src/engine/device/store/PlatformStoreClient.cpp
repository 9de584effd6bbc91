/*
 * Sells through the platform's store. Connecting is a chain: connect, query the products, keep
 * them in m_Fetched, then call back, whereupon the base class builds its map from them. Purchases
 * reach the observer from a scan of what is owned, from a payment or from a restore, and
 * FinishTransaction closes them in the local list and at the store. The editor's client differs in
 * where its templates come from and in how it treats unknown ids.
 */
#include "engine/device/store/PlatformStoreClient.h"

#include "engine/core/Application.h"
#include "engine/core/Mapper.h"
#include "engine/device/store/CompletedPurchases.h"
#include "engine/device/store/PlatformStore.h"

namespace qx {
namespace {

// Either sign is enough: the local list covers a purchase that was handed over but that the store
// has not yet marked.
bool IsFinished(const ChannelPurchase& purchase) {
    return purchase.m_IsAcknowledged || CompletedPurchases::Contains(purchase.m_PurchaseToken);
}

} // namespace

void PlatformStoreClient::ConnectToService(const ResultCallback<>& callback) {
    ConnectToService(Templates(), callback);
}

void PlatformStoreClient::ConnectToService(const ProductList& products, const ResultCallback<>& callback) {
    // The closure holds a shared pointer to the client, which keeps it alive until the answer
    // comes.
    PlatformStore::Connect([self = SharedFrom(this), products, callback](const auto& result) {
        if (result->IsFailed())
            callback(result);
        else
            self->FetchProducts(products, callback);
    });
}

void PlatformStoreClient::FetchProducts(const ProductList& templates, const ResultCallback<>& callback) {
    PlatformStore::QueryProducts(templates, [self = SharedFrom(this), callback](const auto& result) {
        // A failed query adds nothing, and products from an earlier one stay.
        if (result->IsSucceeded())
            for (const ChannelSkuDetails& details : result->m_SkuDetailsList)
                self->m_Fetched.Add(details);
        // Comes last, since the base class reads m_Fetched as soon as it is told of success.
        callback(result);
    });
}

InAppClient::ProductMap PlatformStoreClient::GetServerProductsInfo() {
    return MapById(m_Fetched);
}

std::shared_ptr<ChannelSkuDetails> PlatformStoreClient::FindProduct(const std::string& productId) const {
    return m_Fetched.Find(productId);
}

void PlatformStoreClient::ObserveTransactions() {
    // Must come before the query, so that tokens bought while it runs are noted from its start.
    BeginScan();
    PlatformStore::QueryOwned([self = SharedFrom(this)](const auto& result) {
        for (const auto& purchase : result->Purchases()) {
            // If T1 is bought while the query runs, the payment's reply delivers it; the scan's
            // reply then lists T1 too and skips it here.
            if (self->WasBoughtDuringScan(*purchase))
                continue;
            // Three cases: an unfinished purchase goes to the observer, one finished locally but
            // not acknowledged is settled again, and an acknowledged one needs nothing.
            if (!IsFinished(*purchase))
                self->UpdateTransaction(std::make_shared<StoreTransaction>(purchase));
            else if (!purchase->m_IsAcknowledged)
                self->Settle(*purchase);
        }
    });
}

void PlatformStoreClient::AddPayment(const std::string& productId, const std::string& payload) {
    const auto product = FindProduct(productId);
    // The observer gets no update for an unknown product, just the log an error.
    if (!product)
        return ReportUnknownProduct(productId);
    PlatformStore::Purchase(*product, payload, [self = SharedFrom(this), productId](const auto& result) {
        self->UpdateTransactions<StoreTransaction>(productId, *result);
        // The product is still owned from an earlier purchase. A new scan delivers that one, or
        // settles it if it was finished, after which a consumable can be bought again.
        if (result->GetError()->m_code == ChannelPurchasesResult::ALREADY_OWNED)
            self->ObserveTransactions();
    });
}

void PlatformStoreClient::RestoreCompletedTransactions() {
    PlatformStore::QueryOwned([self = SharedFrom(this)](const auto& result) {
        for (const auto& purchase : result->Purchases()) {
            // Purchases not acknowledged yet are left to the scan, which delivers or settles them.
            if (!purchase->m_IsAcknowledged)
                continue;
            const auto transaction = std::make_shared<StoreTransaction>(purchase);
            // Marked as restored, so that FinishTransaction returns early and neither registers
            // nor settles it.
            transaction->State = TransactionState::Restored;
            self->UpdateTransaction(transaction);
        }
        // Runs after a failed query as well: the loop then has no purchases, and the observer
        // learns of the failure from the result.
        self->CompleteRestore(result);
    });
}

void PlatformStoreClient::FinishTransaction(const std::shared_ptr<StoreTransaction>& transaction) {
    if (Required(transaction, "transaction").State != TransactionState::Purchased)
        return;
    // Registered before settling: if the game ends in between, the next scan finds the purchase
    // finished and settles it without handing over the goods twice. IsFinished looks up purchase
    // tokens in this list, so the id must equal the token.
    CompletedPurchases::Register(transaction->Id);
    Settle(*transaction->NativeTemplate);
}

/// Tells the store that a purchase is finished. Without its product's details that is left to a later start.
void PlatformStoreClient::Settle(const ChannelPurchase& purchase) {
    // The product's details are needed because they, and not the purchase, tell whether it is
    // consumed or acknowledged.
    const auto details = FindProduct(purchase.m_Sku);
    if (!details)
        Console::Warning("[Store] The finished purchase of {} stays owned: its product is unknown.", purchase.m_Sku);
    else if (StoreProduct(details).Type == ProductType::Consumable)
        PlatformStore::Consume(purchase.m_PurchaseToken);
    else
        PlatformStore::Acknowledge(purchase.m_PurchaseToken);
}

ProductList EditorStoreClient::Templates() const {
    ProductList templates;
    // A setting that is absent or not a list gives no templates. The ids come without a type,
    // hence Undefined.
    if (const Value& ids = Application::Setting("editorProducts"); ids.IsList())
        for (const Value& id : ids.AsList())
            templates.Add({id.ToText(), SkuType::Undefined});
    return templates;
}

std::shared_ptr<ChannelSkuDetails> EditorStoreClient::FindProduct(const std::string& productId) const {
    const auto listed = PlatformStoreClient::FindProduct(productId);
    // Not null even for an unfetched id: a bare template takes its place, so any id can be tried
    // in the editor.
    return listed ? listed : std::make_shared<ChannelSkuDetails>(productId, SkuType::Undefined);
}

} // namespace qx
