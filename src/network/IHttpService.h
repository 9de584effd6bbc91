#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "network/HttpEventArgs.h"

namespace qx {

/// A slot for one request.
class IHttpService {
public:
    virtual ~IHttpService() = default;

    /// The records go back to their pool after the handlers have run.
    Signal<IHttpService&, const HttpSuccessEventArgs&> HttpSuccess;
    Signal<IHttpService&, const HttpFailureEventArgs&> HttpFailure;

    virtual void RequestGet(const std::string& url, const HttpCallback& callback, int timeout, int timeoutRetryTimes,
                            const Value& userData) = 0;
    virtual void RequestPost(const std::string& url, const std::string& message, const HttpCallback& callback,
                             int timeout, int timeoutRetryTimes, const Value& userData) = 0;

    /// Reports the request once it is done.
    virtual void Update() = 0;

    /// Drops the request without a report.
    virtual void Reset() = 0;
};

class HttpServiceBase : public Object, public IHttpService {};

} // namespace qx
