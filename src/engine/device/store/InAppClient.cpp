/*
 * Runs the part of a store client that does not depend on the store: connecting, looking up
 * products and passing transactions to the observer. Connect queues callers and starts the derived
 * class's ConnectToService for the first; its result comes back to OnConnected, which fills the
 * product map, answers the queue and then starts the observer's first scan. That scan needs both
 * an observer and a finished attempt, whichever comes last.
 */
#include "engine/device/store/InAppClient.h"

#include "engine/core/FixedText.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {

void InAppClient::Connect(const ResultCallback<>& callback) {
    // Joined even when connected, because Answer serves those who wait in the list.
    const bool isFirst = m_Connecting.Join(callback);
    if (m_IsConnected)
        m_Connecting.Answer(std::make_shared<ChannelResult>());
    else if (isFirst)
        ConnectToService(std::bind_front(&InAppClient::OnConnected, SharedFrom(this)));
}

void InAppClient::Connect(const ProductList& products, const ResultCallback<>& callback) {
    // The products matter just to the call that starts an attempt; one that joins, or comes after
    // the connection, gets what was fetched already.
    if (m_IsConnected)
        Connect(callback);
    else if (m_Connecting.Join(callback))
        ConnectToService(products, std::bind_front(&InAppClient::OnConnected, SharedFrom(this)));
}

void InAppClient::OnConnected(const std::shared_ptr<ChannelResult>& result) {
    // A failure leaves the client unconnected and its product map as it was.
    if (Required(result, "result").IsSucceeded()) {
        m_IsConnected = true;
        m_ProductMap = GetServerProductsInfo();
    }
    // Answered after the map is filled, so callbacks can look up products, and before the observer
    // is registered, so they run ahead of the first scan.
    m_Connecting.Answer(result);
    RegisterObserver();
}

void InAppClient::SetTransactionObserver(std::shared_ptr<ITransactionObserver> observer) {
    if (m_Observer)
        return Console::Warning("[Store] The client has a transaction observer already; the new one is ignored.");
    m_Observer = std::move(observer);
    // When not connected yet, OnConnected registers the observer at the end of the attempt.
    if (m_IsConnected)
        RegisterObserver();
}

void InAppClient::RegisterObserver() {
    // The flag is tested second, so a connection without an observer does not use it up. Later
    // calls find it true and start no further scan.
    if (m_Observer && !std::exchange(m_IsObserverRegistered, true))
        ObserveTransactions();
}

std::shared_ptr<StoreProduct> InAppClient::GetProductById(std::string_view id) const {
    const auto found = std::ranges::find(m_ProductMap, id, &ProductMap::value_type::first);
    return found == m_ProductMap.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<StoreProduct>> InAppClient::Products() const {
    std::vector<std::shared_ptr<StoreProduct>> products;
    for (const auto& [id, product] : m_ProductMap)
        products.push_back(product);
    return products;
}

void InAppClient::UpdateTransaction(const std::shared_ptr<StoreTransaction>& transaction) {
    if (m_Observer)
        m_Observer->OnTransactionUpdated(transaction);
    else
        Console::Error("[Store] No transaction observer is set: the update for {} is dropped.", transaction->ProductId);
}

// Without an observer nobody waits for the restore, so nothing is reported.
void InAppClient::CompleteRestore(const std::shared_ptr<ChannelResult>& result) {
    if (m_Observer)
        m_Observer->OnRestoreTransactionsComplete(result);
}

InAppClient::ProductMap InAppClient::MapById(const ProductList& products) {
    ProductMap map;
    for (const auto& details : products.Entries()) {
        // Entries are compared by pointer: of A, B and a second A, the last is not what Find
        // returns for its id, so the map holds A and B and the repeat is reported.
        if (products.Find(details->m_Sku) == details)
            map.emplace_back(details->m_Sku, std::make_shared<StoreProduct>(details));
        else
            Console::Error("[Store] The product {} is listed twice: please check the settings.", details->m_Sku);
    }
    return map;
}

void InAppClient::ReportUnknownProduct(const std::string& productId) {
    Console::Error(FixedText("Product with id: {} wasn't recognized by the payment service, please make sure this "
                             "product is available for your application"),
                   productId);
}

QX_CLASS(InAppClient, "Engine.InAppClient") {}

} // namespace qx
