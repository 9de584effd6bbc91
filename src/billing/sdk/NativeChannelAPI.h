#pragma once

#include "billing/sdk/JavaCallback.h"

namespace qx {

/// The Java class that wraps the SDK of an Android store other than Google Play. Each request is answered once, with a
/// JSON text, on the main thread. Without the Java side it is logged and never answered.
class NativeChannelAPI {
public:
    using Callback = JavaCallback::Handler;

    static constexpr const char* ClassName = "com.vemo.qx.sdk.SdkHelper";

    static void Connect(const Callback& callback);
    static void Login(const Callback& callback);
    static void Logout(const Callback& callback);
    static void GetCurrentPlayer(const Callback& callback);
    static void GetOwnedList(const Callback& callback);
    static void GetProductsDetails(const std::vector<std::string>& productIdList, const Callback& callback);
    static void PurchaseProduct(const std::string& productId, const std::string& param, const Callback& callback);
    static void Consume(const std::string& purchaseToken, const Callback& callback);
    static void SetOperationMode(int mode);
};

} // namespace qx
