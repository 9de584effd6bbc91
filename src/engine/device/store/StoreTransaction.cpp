/*
 * Builds the record that scripts get for a purchase, either from the store's own purchase or from
 * a failed attempt to buy, and registers it with read-only fields.
 */
#include "engine/device/store/StoreTransaction.h"

#include "engine/script/Registry.h"

namespace qx {

// The division drops the fraction of a second: 1700000000999 becomes 1700000000. Restored and
// Failed are not set here, and a purchase state other than PURCHASED or PENDING becomes
// Unspecified.
StoreTransaction::StoreTransaction(const std::shared_ptr<ChannelPurchase>& purchase)
    : Id(purchase->m_PurchaseToken), OrderId(purchase->m_OrderId), ProductId(purchase->m_Sku),
      Timestamp(purchase->m_PurchaseTime / 1000),
      State(purchase->m_PurchaseState == ChannelPurchase::PURCHASED ? TransactionState::Purchased
            : purchase->m_PurchaseState == ChannelPurchase::PENDING ? TransactionState::Pending
                                                                    : TransactionState::Unspecified),
      NativeTemplate(purchase) {}

// State keeps its default, Failed. Id and OrderId stay empty, Timestamp 0 and NativeTemplate null,
// as there is no purchase to take them from.
StoreTransaction::StoreTransaction(std::string productId, const ChannelResult& failure)
    : ProductId(std::move(productId)), Error(failure.GetError()) {}

QX_ENUM(TransactionState, "qx.TransactionState") {
    e.Publish();
    e.Add("Unspecified", TransactionState::Unspecified);
    e.Add("Purchased", TransactionState::Purchased);
    e.Add("Restored", TransactionState::Restored);
    e.Add("Failed", TransactionState::Failed);
    e.Add("Pending", TransactionState::Pending);
}

QX_CLASS(StoreTransaction, "qx.StoreTransaction") {
    c.ReadOnlyField<&StoreTransaction::Id>("Id");
    c.ReadOnlyField<&StoreTransaction::OrderId>("OrderId");
    c.ReadOnlyField<&StoreTransaction::ProductId>("ProductId");
    c.ReadOnlyField<&StoreTransaction::Timestamp>("Timestamp");
    c.ReadOnlyField<&StoreTransaction::Error>("Error");
    c.ReadOnlyField<&StoreTransaction::State>("State");
    c.ReadOnlyField<&StoreTransaction::NativeTemplate>("NativeTemplate");
}

QX_CLASS(AndroidTransaction, "qx.AndroidTransaction", StoreTransaction) {}

} // namespace qx
