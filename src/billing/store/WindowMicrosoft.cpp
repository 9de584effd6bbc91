/*
 * Fills in the in-app client's operations with empty bodies, so that this client can stand
 * wherever another one does. Each body still holds its QX_HOOK line, which receives the method's
 * arguments.
 */
#include "billing/store/WindowMicrosoft.h"

#include "engine/script/HotFix.h"

namespace qx {

void WindowMicrosoft::ClearProduct() {
    QX_HOOK(WindowMicrosoft, ClearProduct);
}

void WindowMicrosoft::RegisterProduct(const std::string& productId, int type) {
    QX_HOOK(WindowMicrosoft, RegisterProduct, productId, type);
}

// No transaction update follows, neither a success nor a failure, so a caller must not wait for
// one.
void WindowMicrosoft::AddPayment(const std::string& productId, const std::string& payload) {
    QX_HOOK(WindowMicrosoft, AddPayment, productId, payload);
}

void WindowMicrosoft::RestoreCompletedTransactions() {
    QX_HOOK(WindowMicrosoft, RestoreCompletedTransactions);
}

void WindowMicrosoft::FinishTransaction(const std::shared_ptr<StoreTransaction>& transaction) {
    QX_HOOK(WindowMicrosoft, FinishTransaction, transaction);
}

void WindowMicrosoft::ConnectToService(const ResultCallback<>& callback) {
    QX_HOOK(WindowMicrosoft, ConnectToService, callback);
}

void WindowMicrosoft::ConnectToService(const ProductList& products, const ResultCallback<>& callback) {
    QX_HOOK(WindowMicrosoft, ConnectToService, products, callback);
}

void WindowMicrosoft::ObserveTransactions() {
    QX_HOOK(WindowMicrosoft, ObserveTransactions);
}

// The map is empty rather than an error, so a loop over the products simply does not run.
InAppClient::ProductMap WindowMicrosoft::GetServerProductsInfo() {
    QX_HOOK(WindowMicrosoft, GetServerProductsInfo);
    return {};
}

} // namespace qx
