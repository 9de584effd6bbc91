#pragma once

#include "network/HttpTask.h"

namespace qx {

/// A request that follows the process's 100-continue switch. `timeout` is in seconds; none unless above 0.
inline std::shared_ptr<WebRequest> NewWebRequest(WebRequest::Method method, std::string url, int timeout,
                                                 WebRequest::Body body = {}) {
    auto request = std::make_shared<WebRequest>(method, std::move(url), std::move(body));
    request->timeout = std::max(timeout, 0);
    request->useHttpContinue = HttpTask::useHttpContinue;
    return request;
}

} // namespace qx
