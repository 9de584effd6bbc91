#pragma once

#include "engine/net/DownloadHandler.h"

#include <functional>
#include <map>
#include <optional>
#include <variant>

namespace qx {

/// One HTTP or HTTPS request. Main thread only.
///
///     const auto request = WebRequest::Get(url);
///     request->timeout = 5;
///     request->Send();
///     co_await request;
///
/// Once sent it runs until it is done or aborted, whether or not anybody holds it. Whatever goes wrong, a malformed
/// address or a missing upload file too, shows in its outcome. TLS validates chain and host name, against the system's
/// roots or those that SSL_CERT_FILE names.
class WebRequest final : public Object {
public:
    enum class Method { Get, Head, Post, Put };

    struct FileBody {
        std::string path;
    };
    struct FormPart {
        std::string name, fileName, contentType;
        Bytes content;
    };
    using Form = std::vector<FormPart>; ///< multipart/form-data, for POST.
    using Body = std::variant<Bytes, FileBody, Form>;
    using Completion = std::function<void(WebRequest&)>;

    static constexpr int DEFAULT_REDIRECT_LIMIT = 32;

    WebRequest(Method method, std::string url, Body body = {});

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, Body body);

    // Read by Send.
    int timeout = 0;                            ///< Real seconds for the whole request; none unless above 0.
    int redirectLimit = DEFAULT_REDIRECT_LIMIT; ///< One more is a network error. Negative means the default.
    bool useHttpContinue = false;               ///< Asks "Expect: 100-continue" before sending a body.
    bool chunkedTransfer = false;
    std::shared_ptr<DownloadHandler> downloadHandler; ///< Without one the body goes into memory.

    void SetRequestHeader(const std::string& name, const std::string& value);

    /// Once only. `onDone` runs at the start of a later frame, unless the request is aborted or the engine quits.
    void Send(Completion onDone = {});

    /// Ends a running request at once, as a network error.
    void Abort();

    const std::string& Url() const { return m_Url; }
    bool IsDone() const { return m_State == State::Done; }
    int ResponseCode() const { return m_ResponseCode; } ///< 0 when no reply came.
    bool IsNetworkError() const { return m_Error && !m_IsHttpError; }

    /// A status of 400 or above; with a download handler, any that brings it no content.
    bool IsHttpError() const { return m_IsHttpError; }

    /// A network error: the download handler found the disk full, which trying again does not mend.
    bool IsDiskFull() const { return m_IsDiskFull; }

    /// Null on success. For an HTTP error it is the status line, such as "HTTP/1.1 404 Not Found".
    const std::optional<std::string>& ErrorText() const { return m_Error; }

    /// A header of the last reply, after any redirects; the name may be in any letter case.
    std::optional<std::string> ResponseHeader(std::string_view name) const;

    /// The header "Content-Length"; 0 when it is missing or no 32-bit number.
    int ContentLength() const;

    std::int64_t DownloadedBytes() const { return m_DownloadedBytes; }
    const Bytes& Data() const { return m_Data; }
    std::string Text() const; ///< The body decoded as UTF-8.

private:
    friend class WebTransfer;
    enum class State { New, Running, Done };

    Method m_Method;
    std::string m_Url;
    Body m_Body;
    std::map<std::string, std::string> m_RequestHeaders;  ///< Whole lines, by lower-case name.
    std::map<std::string, std::string> m_ResponseHeaders; ///< Values, by lower-case name.

    State m_State = State::New;
    std::shared_ptr<DownloadHandler> m_Handler; ///< The one it was sent with.
    int m_ResponseCode = 0;
    bool m_IsHttpError = false;
    bool m_IsDiskFull = false;
    std::optional<std::string> m_Error;
    std::int64_t m_DownloadedBytes = 0;
    Bytes m_Data;
};

} // namespace qx
