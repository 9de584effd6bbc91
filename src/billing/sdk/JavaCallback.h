#pragma once

#include "engine/device/AndroidBridge.h"

namespace qx {

/// Turns a callback of the game into one that the Java side can answer.
class JavaCallback {
public:
    using Handler = std::function<void(const std::string& json)>;

    class AndroidCallbackHandler final : public JavaProxy {
    public:
        explicit AndroidCallbackHandler(Handler resultHandler);

        /// Any thread: the handler runs on the main thread, in a later frame.
        void OnResult(const std::string& json);

    private:
        void Invoke(std::string_view method, const Value::List& args) override;

        const Handler m_ResultHandler;
    };

    /// Null on any platform but Android.
    static std::shared_ptr<Object> ActionToJavaObject(const Handler& callback);
};

} // namespace qx
