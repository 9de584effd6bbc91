/*
 * Keeps one request's settings, state and outcome. The state only moves forward, from New through
 * Running to Done: headers can be set while it is New, Send hands the request to WebTransfers, and
 * Abort can end it while it runs.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/net/WebTransfers.h"
#include "engine/script/Registry.h"

namespace qx {

WebRequest::WebRequest(Method method, std::string url, Body body)
    : m_Method(method), m_Url(std::move(url)), m_Body(std::move(body)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Method::Get, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Body body) {
    return std::make_shared<WebRequest>(Method::Post, std::move(url), std::move(body));
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (m_State != State::New)
        throw Error("cannot set the header '{}': the request to '{}' has been sent", name, m_Url);
    // The whole line is checked, so name and value are both covered: a line break in either would
    // start another header. The explicit length 3 keeps the NUL in the searched set.
    std::string line = name + ": " + value;
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        throw ArgumentError("the header '{}' holds a line break or a NUL", name);
    // Keyed in lower case, "accept" replaces an earlier "Accept", and the line keeps the latest
    // spelling.
    m_RequestHeaders[ToLower(name)] = std::move(line);
}

void WebRequest::Send(Completion onDone) {
    if (m_State != State::New)
        throw Error("the request to '{}' has already been sent", m_Url);
    m_State = State::Running;
    // Abort must reach the handler that the request was sent with, even if the public field is
    // changed afterwards.
    m_Handler = downloadHandler;
    WebTransfers::Start(SharedFrom(this), std::move(onDone));
}

// Does nothing before Send or once the request is done, so a finished outcome is not overwritten.
void WebRequest::Abort() {
    if (m_State != State::Running)
        return;
    m_State = State::Done;
    m_Error = "Request aborted";
    if (m_Handler)
        m_Handler->Abandon();
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    const auto found = m_ResponseHeaders.find(ToLower(name));
    return found == m_ResponseHeaders.end() ? std::nullopt : std::optional(found->second);
}

int WebRequest::ContentLength() const {
    return ParseInteger<int>(ResponseHeader("Content-Length").value_or("")).value_or(0);
}

// Decodes the body anew on each call; keep the result if it is needed repeatedly.
std::string WebRequest::Text() const {
    return Unicode::DecodeUtf8(m_Data);
}

// As much as a script needs to run a download handler by itself.
QX_CLASS(WebRequest, "Engine.WebRequest") {
    c.Static<&WebRequest::Get>("Get");
    c.Field<&WebRequest::timeout>("timeout");
    c.Field<&WebRequest::downloadHandler>("downloadHandler");
    // A lambda, since a pointer to Send would still require the completion: default arguments are
    // not part of its type.
    c.Method("Send", [](WebRequest& self) { self.Send(); });
    c.Method<&WebRequest::Abort>("Abort");
    c.Property<&WebRequest::IsDone>("isDone");
    c.Property<&WebRequest::ResponseCode>("responseCode");
    c.Property<&WebRequest::ErrorText>("error");
}

} // namespace qx
