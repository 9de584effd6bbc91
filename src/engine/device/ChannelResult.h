#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace qx {

/// Why a service of the device failed.
class ChannelError final : public Object {
public:
    static constexpr int GENERAL = -1; ///< The code of a failure that has none of its own.

    ChannelError() = default;
    ChannelError(int code, std::string message) : m_code(code), m_message(std::move(message)) {}

    /// The message led by the code: "7::bad", or the message alone when it begins with the code.
    std::string FullMessage() const;

    int m_code = 0;
    std::string m_message;
};

/// The answer of a service of the device, and the base of those that carry more.
class ChannelResult : public Object {
public:
    template <class Result = ChannelResult>
    static std::shared_ptr<Result> Failure(int code, const std::string& message) {
        auto result = std::make_shared<Result>();
        result->m_error = std::make_shared<ChannelError>(code, message);
        return result;
    }

    /// Reads a JSON reply. One that cannot be read is reported on the console and gives a failure.
    template <class Result = ChannelResult>
    static std::shared_ptr<Result> Decode(std::string_view json) {
        auto result = std::make_shared<Result>();
        result->Read(json);
        return result;
    }

    bool IsFailed() const { return m_error && (m_error->m_code != 0 || !m_error->m_message.empty()); }
    bool IsSucceeded() const { return !IsFailed(); }

    /// Never null: code 0 and no message stand in for a missing error.
    std::shared_ptr<ChannelError> GetError() const { return m_error ? m_error : std::make_shared<ChannelError>(); }

    /// The error's full message; `fallback` when there is no error object.
    std::string FullMessageOr(const char* fallback) const { return m_error ? m_error->FullMessage() : fallback; }

    std::shared_ptr<ChannelError> m_error;
    std::string m_requestId;

private:
    void Read(std::string_view json);
};

/// A hot fix that is handed one can call it with nil, so a native one reads its result through Required.
template <class Result = ChannelResult>
using ResultCallback = std::function<void(const std::shared_ptr<Result>&)>;

} // namespace qx
