/*
 * Runs one web request at a time and reports its end through signals. RequestGet and RequestPost
 * build a request and pass it to Send, which puts it in the single slot in place of the one
 * before. Update polls that slot, empties it and emits a pooled record. Requests that could not be
 * built wait in a separate list for the next Update.
 */
#include "network/HttpService.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/pool/RefPool.h"

namespace qx {
namespace {

constexpr std::string_view NO_URL = FixedText("Request url is invalid."), NO_BODY = FixedText("Request url is empty.");

// Listeners get the record by reference, so it is released only after Emit returns; they must not
// keep that reference.
template <class Record>
void Report(IHttpService& sender, const Signal<IHttpService&, const Record&>& event,
            const std::shared_ptr<Record>& record) {
    event.Emit(sender, Required(record, "record"));
    RefPool::Release(record);
}

} // namespace

std::shared_ptr<WebRequest> HttpUtility::CreateWebRequest(const std::string& url, const std::string& message) {
    QX_HOOK_STATIC(HttpUtility, CreateWebRequest, url, message);
    // Null is an expected result here: Send turns it into a failure record.
    if (url.empty() || message.empty()) {
        Console::Write(Console::Level::Error, url.empty() ? NO_URL : NO_BODY);
        return nullptr;
    }
    auto request = WebRequest::Post(url, ToBytes(message));
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

void HttpService::RequestGet(const std::string& url, const HttpCallback& callback, int timeout, int timeoutRetryTimes,
                             const Value& userData) {
    QX_HOOK(HttpService, RequestGet, url, callback, timeout, timeoutRetryTimes, userData);
    if (url.empty())
        Console::Write(Console::Level::Error, NO_URL);
    Send(url, url.empty() ? nullptr : WebRequest::Get(url), callback, timeout, timeoutRetryTimes);
}

void HttpService::RequestPost(const std::string& url, const std::string& message, const HttpCallback& callback,
                              int timeout, int timeoutRetryTimes, const Value& userData) {
    QX_HOOK(HttpService, RequestPost, url, message, callback, timeout, timeoutRetryTimes, userData);
    Send(url, HttpUtility::CreateWebRequest(url, message), callback, timeout, timeoutRetryTimes);
}

void HttpService::Send(const std::string& url, const std::shared_ptr<WebRequest>& request, const HttpCallback& callback,
                       int timeout, int redirectLimit) {
    QX_HOOK(HttpService, Send, url, request, callback, timeout, redirectLimit);
    if (!request) {
        const char* error = url.empty() ? "the url is empty" : "the message is empty";
        // Queued, not emitted, so the callback does not run inside the caller's own request call.
        m_Refused.push_back(HttpFailureEventArgs::Create(url, error, callback));
        return;
    }
    // Aborts a request still under way and drops its callback, which then hears nothing.
    Reset();
    m_Callback = callback;
    m_WebRequest = request;
    request->timeout = timeout;
    request->redirectLimit = redirectLimit;
    request->Send();
}

void HttpService::Update() {
    QX_HOOK(HttpService, Update);
    // The list is taken out first, so a refusal added by a callback waits for the next Update and
    // does not disturb this loop. The flag is tested for each record because a callback may
    // dispose the service.
    for (const auto& record : std::exchange(m_Refused, {}))
        if (!m_Disposed)
            Report(*this, HttpFailure, record);

    if (!m_WebRequest || !m_WebRequest->IsDone())
        return;
    const auto request = m_WebRequest;
    const HttpCallback callback = m_Callback;
    // The slot is emptied before the report, so a callback can send a new request at once without
    // this Reset aborting it.
    Reset();
    if (request->ErrorText())
        Report(*this, HttpFailure, HttpFailureEventArgs::Create(request->Url(), *request->ErrorText(), callback));
    else
        Report(*this, HttpSuccess, HttpSuccessEventArgs::Create(request->Url(), request->Data(), callback));
}

void HttpService::Reset() {
    QX_HOOK(HttpService, Reset);
    // The member is cleared before Abort, so the slot is already empty while Abort runs.
    if (const auto request = std::exchange(m_WebRequest, nullptr))
        request->Abort();
    m_Callback = nullptr;
}

void HttpService::Dispose() {
    QX_HOOK(HttpService, Dispose);
    // Only the first call resets; refusals still queued are then dropped by Update without a
    // report.
    if (!std::exchange(m_Disposed, true))
        Reset();
}

QX_CLASS(HttpUtility, "qx.HttpUtility") {}
QX_CLASS(HttpService, "qx.HttpService") {}

} // namespace qx
