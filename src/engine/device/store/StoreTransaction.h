#pragma once

#include "engine/device/store/ChannelPurchase.h"

namespace qx {

enum class TransactionState { Unspecified = 0, Purchased = 1, Restored = 2, Failed = 3, Pending = 4 };

/// A purchase as scripts see it, whatever the store.
class StoreTransaction : public Object {
public:
    explicit StoreTransaction(const std::shared_ptr<ChannelPurchase>& purchase);

    /// An attempt to buy that failed.
    StoreTransaction(std::string productId, const ChannelResult& failure);

    std::string Id; ///< The purchase token.
    std::string OrderId, ProductId;
    std::int64_t Timestamp = 0; ///< Seconds since the Unix epoch.
    TransactionState State = TransactionState::Failed;
    std::shared_ptr<ChannelError> Error;             ///< Null unless it failed.
    std::shared_ptr<ChannelPurchase> NativeTemplate; ///< Null when it failed.
};

/// A transaction of an Android store, which the other stores' records cannot stand in for.
class AndroidTransaction final : public StoreTransaction {
public:
    using StoreTransaction::StoreTransaction;
};

/// Hears of every transaction of one in-app client.
class ITransactionObserver {
public:
    virtual ~ITransactionObserver() = default;

    virtual void OnTransactionUpdated(const std::shared_ptr<StoreTransaction>& transaction) = 0;
    virtual void OnRestoreTransactionsComplete(const std::shared_ptr<ChannelResult>& result) = 0;
};

} // namespace qx
