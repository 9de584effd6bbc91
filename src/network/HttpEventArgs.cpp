/*
 * Fills and empties the pooled records that carry a request's result. Create takes a record from
 * RefPool and sets its fields; HttpService emits it to its listeners and then releases it.
 */
#include "network/HttpEventArgs.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/pool/RefPool.h"

namespace qx {

std::shared_ptr<HttpSuccessEventArgs> HttpSuccessEventArgs::Create(const std::string& url, const Bytes& bytes,
                                                                   const HttpCallback& callback) {
    QX_HOOK_STATIC(HttpSuccessEventArgs, Create, url, bytes, callback);
    // The record may have served before, so the address, body and callback are all assigned.
    auto record = RefPool::Acquire<HttpSuccessEventArgs>();
    record->Url = url;
    record->m_ResponseBytes = bytes;
    record->Callback = callback;
    return record;
}

// Assigning an empty record drops the body and the callback, so an idle record does not keep alive
// what the callback captured.
void HttpSuccessEventArgs::Clear() {
    QX_HOOK(HttpSuccessEventArgs, Clear);
    *this = {};
}

std::shared_ptr<HttpFailureEventArgs> HttpFailureEventArgs::Create(const std::string& url, const std::string& error,
                                                                   const HttpCallback& callback) {
    QX_HOOK_STATIC(HttpFailureEventArgs, Create, url, error, callback);
    auto record = RefPool::Acquire<HttpFailureEventArgs>();
    record->Url = url;
    record->Error = error;
    record->Callback = callback;
    return record;
}

void HttpFailureEventArgs::Clear() {
    QX_HOOK(HttpFailureEventArgs, Clear);
    *this = {};
}

QX_CLASS(HttpSuccessEventArgs, "qx.HttpSuccessEventArgs") {}
QX_CLASS(HttpFailureEventArgs, "qx.HttpFailureEventArgs") {}

} // namespace qx
