/*
 * Declares the records that carry the outcome of one request, together with the callback that is
 * to hear of it.
 */
#pragma once

#include "engine/core/Bytes.h"
#include "framework/pool/IRef.h"
#include "network/IHttpManager.h"

namespace qx {

/// What the pooled records of a finished request share.
class HttpEventArgs : public IRef {
public:
    std::string Url;
    // May be empty; HttpManager tests it before calling.
    HttpCallback Callback;
};

class HttpSuccessEventArgs final : public HttpEventArgs {
public:
    static std::shared_ptr<HttpSuccessEventArgs> Create(const std::string& url, const Bytes& bytes,
                                                        const HttpCallback& callback);
    void Clear() override;

    const Bytes& GetResponseBytes() const { return m_ResponseBytes; }

private:
    Bytes m_ResponseBytes;
};

class HttpFailureEventArgs final : public HttpEventArgs {
public:
    static std::shared_ptr<HttpFailureEventArgs> Create(const std::string& url, const std::string& error,
                                                        const HttpCallback& callback);
    void Clear() override;

    // Either the reason HttpService refused to send the request or the error text of the finished
    // one.
    std::string Error;
};

} // namespace qx
