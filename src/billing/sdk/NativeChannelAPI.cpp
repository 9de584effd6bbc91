#include "billing/sdk/NativeChannelAPI.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"

namespace qx {
namespace {

std::optional<JavaObject> MakeSdk() {
    try {
        return JavaObject(NativeChannelAPI::ClassName);
    } catch (const Error& error) {
        Console::Exception(error);
        return std::nullopt;
    }
}

void Call(std::string_view method, const Value::List& args) {
    static const std::optional<JavaObject> sdk = MakeSdk();
    if (sdk)
        sdk->Call(method, args);
    else
        Console::Error(FixedText("[SDK] sdk is null!"));
}

void Ask(std::string_view method, Value::List args, const NativeChannelAPI::Callback& callback) {
    args.emplace_back(JavaCallback::ActionToJavaObject(callback));
    Call(method, args);
}

} // namespace

void NativeChannelAPI::Connect(const Callback& callback) {
    QX_HOOK_STATIC(NativeChannelAPI, Connect, callback);
    Ask("connect", {}, callback);
}

void NativeChannelAPI::Login(const Callback& callback) {
    QX_HOOK_STATIC(NativeChannelAPI, Login, callback);
    Ask("login", {}, callback);
}

void NativeChannelAPI::Logout(const Callback& callback) {
    QX_HOOK_STATIC(NativeChannelAPI, Logout, callback);
    Ask("logout", {}, callback);
}

void NativeChannelAPI::GetCurrentPlayer(const Callback& callback) {
    QX_HOOK_STATIC(NativeChannelAPI, GetCurrentPlayer, callback);
    Ask("getCurrentPlayer", {}, callback);
}

void NativeChannelAPI::GetOwnedList(const Callback& callback) {
    QX_HOOK_STATIC(NativeChannelAPI, GetOwnedList, callback);
    Ask("getOwnedPurchases", {}, callback);
}

void NativeChannelAPI::GetProductsDetails(const std::vector<std::string>& productIdList, const Callback& callback) {
    QX_HOOK_STATIC(NativeChannelAPI, GetProductsDetails, productIdList, callback);
    Ask("getProductsDetails", {Mapper::Write(productIdList)}, callback);
}

void NativeChannelAPI::PurchaseProduct(const std::string& productId, const std::string& param,
                                       const Callback& callback) {
    QX_HOOK_STATIC(NativeChannelAPI, PurchaseProduct, productId, param, callback);
    Ask("purchase", {productId, param}, callback);
}

void NativeChannelAPI::Consume(const std::string& purchaseToken, const Callback& callback) {
    QX_HOOK_STATIC(NativeChannelAPI, Consume, purchaseToken, callback);
    Ask("consume", {purchaseToken}, callback);
}

void NativeChannelAPI::SetOperationMode(int mode) {
    QX_HOOK_STATIC(NativeChannelAPI, SetOperationMode, mode);
    Call("setOperationMode", {mode});
}

} // namespace qx
