#pragma once

#include "engine/net/WebRequest.h"
#include "network/IHttpService.h"

namespace qx {

class HttpUtility {
public:
    /// A POST of JSON text; null, with a line on the console, when either argument is empty.
    static std::shared_ptr<WebRequest> CreateWebRequest(const std::string& url, const std::string& message);
};

/// A request that cannot be made, for an empty address or body, fails in the next Update and leaves the slot alone.
class HttpService final : public HttpServiceBase {
public:
    void RequestGet(const std::string& url, const HttpCallback& callback, int timeout, int timeoutRetryTimes,
                    const Value& userData) override;
    void RequestPost(const std::string& url, const std::string& message, const HttpCallback& callback, int timeout,
                     int timeoutRetryTimes, const Value& userData) override;
    void Update() override;
    void Reset() override;

    void Dispose();

private:
    void Send(const std::string& url, const std::shared_ptr<WebRequest>& request, const HttpCallback& callback,
              int timeout, int redirectLimit);

    std::shared_ptr<WebRequest> m_WebRequest;
    HttpCallback m_Callback;
    bool m_Disposed = false;
    std::vector<std::shared_ptr<HttpFailureEventArgs>> m_Refused;
};

} // namespace qx
