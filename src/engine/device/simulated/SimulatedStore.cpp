#include "engine/device/simulated/SimulatedStore.h"

#include "engine/core/Application.h"
#include "engine/core/ByteText.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/store/ChannelPurchase.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace qx {
namespace {

constexpr int NOT_FOR_SALE = 2000003, NOT_OWNED = 2000009;

using Purchases = std::vector<ChannelPurchase>;

// Only the device's thread touches the ledger.

std::string LedgerPath() {
    return SimulatedDevice::Folder() + "/ledger.json";
}

void WriteLedger(const Purchases& owned) {
    Files::Write(LedgerPath(), AsBytes(Json::Write(Value::Dict{{"owned", Mapper::Write(owned)}})));
}

/// Payments that an earlier run left pending have gone through by now.
Purchases ReadLedger() {
    static bool isFirstRead = true;
    auto owned = Mapper::Read<Purchases>(Json::ReadOptionalFile(LedgerPath())["owned"]);
    if (std::exchange(isFirstRead, false) && !owned.empty()) {
        for (ChannelPurchase& purchase : owned)
            purchase.m_PurchaseState = ChannelPurchase::PURCHASED;
        WriteLedger(owned);
    }
    return owned;
}

/// Not seeded with the run: a token that came twice would pass for a finished purchase.
std::string UniqueId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

/// Any id is for sale, unless the "products" of device.json say false for it; an object there overrides the details.
std::optional<ChannelSkuDetails> Describe(const ChannelSkuDetails& wanted) {
    const Value& overrides = SimulatedDevice::Config()["products"][wanted.m_Sku];
    if (overrides == Value(false))
        return std::nullopt;
    ChannelSkuDetails details(wanted.m_Sku, wanted.GetSkuType() == SkuType::Subs ? SkuType::Subs : SkuType::InApp);
    details.m_Title = details.m_Description = wanted.m_Sku;
    details.m_Price = details.m_OriginalPrice = "$0.99";
    details.m_PriceAmountMicros = details.m_OriginalPriceAmountMicros = 990'000;
    details.m_PriceCurrencyCode = "USD";
    details.m_IsConsumable = true;
    return Mapper::ReadOr(overrides, details);
}

ChannelPurchase NewPurchase(const ChannelSkuDetails& product, const std::string& payload, bool isPaid) {
    using namespace std::chrono;
    ChannelPurchase purchase;
    purchase.m_Type = product.m_Type;
    purchase.m_Sku = product.m_Sku;
    purchase.m_OrderId = "order-" + UniqueId();
    purchase.m_PurchaseToken = "token-" + UniqueId();
    purchase.m_PackageName = Application::Identifier();
    purchase.m_PurchaseTime = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    purchase.m_PurchaseState = isPaid ? ChannelPurchase::PURCHASED : ChannelPurchase::PENDING;
    purchase.m_DeveloperPayload = payload;
    purchase.m_IsAutoRenewing = product.GetSkuType() == SkuType::Subs;
    purchase.m_OriginalJson = Json::Write(Value::Dict{{"orderId", purchase.m_OrderId},
                                                      {"productId", purchase.m_Sku},
                                                      {"purchaseToken", purchase.m_PurchaseToken},
                                                      {"payload", payload}});
    purchase.m_Signature = EncodeBase64(Digest::Of(Digest::Kind::Sha256, AsBytes(purchase.m_OriginalJson)));
    return purchase;
}

Value Listing(const Purchases& purchases) {
    return Value::Dict{{"m_Purchases", Mapper::Write(purchases)}};
}

Value Sell(const ChannelSkuDetails& wanted, const std::string& payload, const Value& script) {
    const std::optional<ChannelSkuDetails> product = Describe(wanted);
    if (!product)
        return SimulatedRequest::Failure(NOT_FOR_SALE, "the product is not for sale");
    Purchases owned = ReadLedger();
    if (std::ranges::find(owned, wanted.m_Sku, &ChannelPurchase::m_Sku) != owned.end())
        return SimulatedRequest::Failure(ChannelPurchasesResult::ALREADY_OWNED, "the product is already owned");
    owned.push_back(NewPurchase(*product, payload, script["unpaid"] != Value(true)));
    WriteLedger(owned);
    return Listing({owned.back()});
}

Value Settle(const std::string& token, bool consumes) {
    Purchases owned = ReadLedger();
    const auto purchase = std::ranges::find(owned, token, &ChannelPurchase::m_PurchaseToken);
    if (purchase == owned.end() || purchase->m_PurchaseState != ChannelPurchase::PURCHASED)
        return SimulatedRequest::Failure(NOT_OWNED, "no paid purchase has this token");
    if (consumes)
        owned.erase(purchase);
    else
        purchase->m_IsAcknowledged = true;
    WriteLedger(owned);
    return Value::Dict{{"m_PurchaseToken", token}};
}

} // namespace

SimulatedRequest SimulatedStore::Connect() {
    return {"store", "connect"};
}

SimulatedRequest SimulatedStore::GetProductsDetails(const ProductList& templates) {
    std::vector<ChannelSkuDetails> wanted; // Copies, since scripts can change the list's entries.
    for (const auto& entry : templates.Entries())
        wanted.push_back(*entry);
    return {"store", "getProductsDetails", {Mapper::Write(templates.Ids())}, [wanted](const Value&) {
                Value::List sold;
                for (const ChannelSkuDetails& product : wanted)
                    if (const auto details = Describe(product))
                        sold.push_back(Mapper::Write(details));
                return Value::Dict{{"m_SkuDetailsList", sold}};
            }};
}

SimulatedRequest SimulatedStore::GetOwnedPurchases() {
    return {"store", "getOwnedPurchases", {}, [](const Value&) { return Listing(ReadLedger()); }};
}

SimulatedRequest SimulatedStore::Purchase(const ChannelSkuDetails& product, const std::string& payload) {
    return {"store", "purchase", {product.m_Sku, payload}, std::bind_front(Sell, product, payload)};
}

SimulatedRequest SimulatedStore::Consume(const std::string& token) {
    return {"store", "consume", {}, [token](const Value&) { return Settle(token, true); }};
}

SimulatedRequest SimulatedStore::Acknowledge(const std::string& token) {
    return {"store", "acknowledge", {}, [token](const Value&) { return Settle(token, false); }};
}

} // namespace qx
