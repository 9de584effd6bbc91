#include "billing/sdk/JavaCallback.h"

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/script/HotFix.h"

namespace qx {

JavaCallback::AndroidCallbackHandler::AndroidCallbackHandler(Handler resultHandler)
    : JavaProxy("com.vemo.qx.sdk.common.IHostCallback"), m_ResultHandler(std::move(resultHandler)) {}

void JavaCallback::AndroidCallbackHandler::OnResult(const std::string& json) {
    QX_HOOK(AndroidCallbackHandler, OnResult, json);
    if (m_ResultHandler)
        MainThread::Post(std::bind_front(m_ResultHandler, json));
}

void JavaCallback::AndroidCallbackHandler::Invoke(std::string_view method, const Value::List& args) {
    QX_HOOK(AndroidCallbackHandler, Invoke, method, args);
    if (method != "OnResult" || args.size() != 1)
        throw Error("{} has no method {} of {} arguments", InterfaceName(), method, args.size());
    OnResult(args[0].ToText());
}

std::shared_ptr<Object> JavaCallback::ActionToJavaObject(const Handler& callback) {
    QX_HOOK_STATIC(JavaCallback, ActionToJavaObject, callback);
    if (Application::Platform() != RuntimePlatform::Android)
        return nullptr;
    return std::make_shared<AndroidCallbackHandler>(callback);
}

} // namespace qx
