#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qx {

/// Exactly one of the two is set.
using HttpCallback =
    std::function<void(const std::optional<std::string>& error, const std::optional<std::string>& text)>;

/// One request at a time: a new one replaces the one in flight, which is then never reported.
class IHttpManager {
public:
    virtual ~IHttpManager() = default;

    /// `timeout` is in seconds, 0 for none. `timeoutRetryTimes` is the redirect limit: nothing is retried.
    virtual void Get(const std::string& url, const HttpCallback& callback, int timeout, int timeoutRetryTimes) = 0;

    /// `message` is sent as JSON.
    virtual void Post(const std::string& url, const std::string& message, const HttpCallback& callback, int timeout,
                      int timeoutRetryTimes) = 0;
};

} // namespace qx
