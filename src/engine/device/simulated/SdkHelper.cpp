#include "engine/core/Json.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedJava.h"
#include "engine/device/simulated/SimulatedStore.h"

namespace qx {
namespace {

using Args = const Value::List&;

/// A Java method that sends a request and answers through its last argument.
auto Answering(SimulatedRequest (*request)(Args)) {
    return [request](Args args) {
        const auto callback =
            SimulatedJavaClass::AsProxy(args.at(args.size() - 1), "com.vemo.qx.sdk.common.IHostCallback");
        request(args).Send([callback](const std::string& json) { callback->Invoke("OnResult", {json}); });
        return Value();
    };
}

/// The "player" of device.json overrides members of the record.
Value CurrentPlayer(const Value&) {
    const Value::Dict own{{"unionId", "union-1"}, {"accessToken", "simulated-access-token"}};
    Value player =
        Value::Dict{{"m_PlayerId", "player-1"}, {"m_DisplayName", "Sam Player"}, {"m_Title", Json::Write(own)}};
    if (const Value* overrides = SimulatedDevice::Config().Find("player"))
        for (const auto& [name, value] : overrides->AsDict())
            player.Set(name, value.IsDict() && name == "m_Title" ? Json::Write(value) : value);
    return Value::Dict{{"m_ObjectJSON", Json::Write(player)}};
}

SimulatedRequest GetProductsDetails(Args args) {
    ProductList templates;
    for (const Value& id : args.at(0).AsList())
        templates.Add({id.AsText(), SkuType::Undefined});
    return SimulatedStore::GetProductsDetails(templates);
}

SimulatedRequest Purchase(Args args) {
    return SimulatedStore::Purchase({args.at(0).AsText(), SkuType::Undefined}, args.at(1).AsText());
}

Value SetOperationMode(Args args) {
    SimulatedDevice::LogCall("store", "setOperationMode", args);
    return {};
}

const SimulatedJavaClass
    SDK_HELPER("com.vemo.qx.sdk.SdkHelper", {},
               {{"connect", Answering([](Args) { return SimulatedStore::Connect(); })},
                {"login", Answering([](Args) {
                     return SimulatedRequest{"account", "login"};
                 })},
                {"logout", Answering([](Args) {
                     return SimulatedRequest{"account", "logout"};
                 })},
                {"getCurrentPlayer", Answering([](Args) {
                     return SimulatedRequest{"account", "getCurrentPlayer", {}, CurrentPlayer};
                 })},
                {"getOwnedPurchases", Answering([](Args) { return SimulatedStore::GetOwnedPurchases(); })},
                {"getProductsDetails", Answering(GetProductsDetails)},
                {"purchase", Answering(Purchase)},
                {"consume", Answering([](Args args) { return SimulatedStore::Consume(args.at(0).AsText()); })},
                {"setOperationMode", SetOperationMode}});

} // namespace
} // namespace qx
