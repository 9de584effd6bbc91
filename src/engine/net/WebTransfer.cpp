/*
 * Carries one request through libcurl. The constructor turns the request into options of an easy
 * handle; while libcurl runs, its callbacks fill in the status, headers and body; Finish then
 * settles the outcome and calls the completion. A body goes to the download handler by way of
 * m_Gathered, or else into the request's own data. A failure in the callbacks is kept in m_Failure
 * and reported to libcurl as an error code, since an exception must not pass through C code.
 */
#include "engine/net/WebTransfer.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Strings.h"
#include "engine/net/OutputFile.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <utility>

namespace qx {
namespace {

/// Bytes taken from the socket at once. libcurl may read a hundred times in one go, which must not cost a frame.
constexpr long RECEIVE_SIZE = 64 << 10;

/// The largest body kept in memory, so that an endless reply is an error and not the end of the process.
constexpr std::size_t LARGEST_BODY = 512 << 20;

// libcurl calls this when it has to send the body again, for instance after a redirect that keeps
// the method.
int Seek(void* stream, curl_off_t offset, int origin) {
    return fseeko(static_cast<std::FILE*>(stream), offset, origin) == 0 ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

/// The sockets that libcurl has open, kept alive between requests or in use. Main thread.
Immortal<std::set<curl_socket_t>> s_Sockets;

// Called for each new socket before it connects. Neither this nor CloseSocket uses its first
// argument, since a kept connection may outlive the transfer that opened it.
int KeepSocket(void*, curl_socket_t socket, curlsocktype) {
    s_Sockets->insert(socket);
    return CURL_SOCKOPT_OK;
}

// The entry goes before the socket is closed, because the system may give the same number to the
// next socket at once.
int CloseSocket(void*, curl_socket_t socket) {
    s_Sockets->erase(socket);
    return close(socket);
}

/// Whether the plain TCP connection from `localPort` to `port` holds bytes that no request has asked for yet.
bool HoldsUnaskedBytes(int localPort, int port) {
    for (const curl_socket_t socket : *s_Sockets) {
        sockaddr_storage local{}, remote{};
        socklen_t localLength = sizeof local, remoteLength = sizeof remote;
        // A socket that is still connecting has no peer yet and is passed over.
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
            getpeername(socket, reinterpret_cast<sockaddr*>(&remote), &remoteLength) != 0)
            continue;
        // The port lies at the same place in IPv4 and IPv6 addresses.
        const auto portOf = [](const sockaddr_storage& address) {
            return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
        };
        // Both ports must match, in the host's byte order.
        if (portOf(local) == localPort && portOf(remote) == port) {
            char byte = 0;
            // Peeking leaves the byte for libcurl to read. Nothing waiting gives -1 and a
            // connection closed by the other end gives 0, so neither counts as held bytes.
            return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
        }
    }
    return false;
}

} // namespace

WebTransfer::WebTransfer(std::shared_ptr<WebRequest> request, WebRequest::Completion onDone)
    : m_Request(std::move(request)), m_OnDone(std::move(onDone)) {
    // A request that cannot be set up still becomes a transfer, with its result already there. It
    // is never given to libcurl, and its error comes out through Finish like that of any other.
    try {
        Configure();
    } catch (const Error& error) {
        Keep(error);
        result = CURLE_FAILED_INIT;
    }
}

// Copies the text, as the exception ends with the catch block that calls this. A later failure
// replaces an earlier one, its disk-full mark included.
void WebTransfer::Keep(const std::exception& failure) {
    m_Failure = failure.what();
    m_Request->m_IsDiskFull = dynamic_cast<const DiskFullError*>(&failure) != nullptr;
}

// The option goes through C variadic arguments, so T must be exactly the type that libcurl reads:
// long for plain numbers, curl_off_t for the LARGE options. Hence the calls that name T.
template <class T>
void WebTransfer::Set(CURLoption option, T value) {
    if (const CURLcode code = curl_easy_setopt(Handle(), option, value))
        throw Error("cannot set up the request: {}", curl_easy_strerror(code));
}

// Appending returns the head of the list, which is new for the first line only; releasing and
// resetting keeps one owner either way. libcurl copies the line.
void WebTransfer::AddHeader(const std::string& line) {
    m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
}

void WebTransfer::Configure() {
    const WebRequest& request = *m_Request;
    // The C string would end at the NUL, and a shorter address than the one given would be asked
    // for.
    if (request.m_Url.find('\0') != std::string::npos)
        throw Error("the address holds a NUL character");
    // libcurl copies string options, so the temporary may go at the end of the line.
    Set(CURLOPT_URL, ReplaceAll(request.m_Url, " ", "%20").c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https"); // This binds redirects too.
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    // A negative limit stands for the default; 0 allows no redirect at all.
    Set<long>(CURLOPT_MAXREDIRS,
              request.redirectLimit < 0 ? WebRequest::DEFAULT_REDIRECT_LIMIT : request.redirectLimit);
    // In seconds, where 0 sets no limit and a negative value becomes 0. libcurl counts in
    // milliseconds and refuses more than INT_MAX / 1000, which is 2147483.
    Set<long>(CURLOPT_TIMEOUT, std::clamp(request.timeout, 0, INT_MAX / 1000));
    // Signals would concern the whole process, which has other threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a name look-up.
    Set(CURLOPT_BUFFERSIZE, RECEIVE_SIZE);
    Set(CURLOPT_ERRORBUFFER, m_CurlError);
    // Lets Advance find the transfer from the handle alone. This pointer and those given to the
    // callbacks require that the transfer never moves in memory.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_HEADERFUNCTION, Callback<&WebTransfer::ReceiveHeader>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, Callback<&WebTransfer::ReceiveBody>);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_SOCKOPTFUNCTION, KeepSocket);
    Set(CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
    Set(CURLOPT_PREREQFUNCTION, CheckConnection);
    Set(CURLOPT_PREREQDATA, this);
    if (const char* roots = std::getenv("SSL_CERT_FILE"); roots && *roots)
        Set(CURLOPT_CAINFO, roots);

    for (const auto& [name, line] : request.m_RequestHeaders)
        AddHeader(line);
    // Without this, libcurl would wait for a body that a reply to HEAD does not have. GET needs
    // nothing, being the default of a new handle.
    if (request.m_Method == WebRequest::Method::Head)
        Set(CURLOPT_NOBODY, 1L);
    else if (request.m_Method != WebRequest::Method::Get)
        AttachBody();
    // Comes after the body is attached, since that adds headers too and the first line added
    // changes the head of the list.
    Set(CURLOPT_HTTPHEADER, m_Headers.get());
}

void WebTransfer::AttachBody() {
    // A name with nothing after its colon takes out the header that libcurl would otherwise add by
    // itself to larger uploads.
    AddHeader(m_Request->useHttpContinue ? "Expect: 100-continue" : "Expect:");
    if (m_Request->chunkedTransfer)
        AddHeader("Transfer-Encoding: chunked");

    WebRequest::Body& body = m_Request->m_Body;
    if (auto* bytes = std::get_if<Bytes>(&body)) {
        // The stream reads the bytes where they lie, so the request's body must not change while
        // the transfer runs.
        AttachStream(fmemopen(bytes->data(), bytes->size(), "rb"), std::ssize(*bytes));
    } else if (const auto* file = std::get_if<WebRequest::FileBody>(&body)) {
        if (!Files::Exists(file->path))
            throw Error("cannot upload '{}': there is no such file", file->path);
        const std::int64_t length = OutputFile::LengthOf(file->path);
        AttachStream(std::fopen(file->path.c_str(), "rbe"), length);
    } else {
        AttachForm(std::get<WebRequest::Form>(body));
    }
}

// Takes ownership of the stream. A null one is the caller's failed open, whose reason is still in
// errno.
void WebTransfer::AttachStream(std::FILE* stream, curl_off_t length) {
    if (!stream)
        throw Error("cannot read what is to be uploaded: {}", std::generic_category().message(errno));
    m_Upload.reset(stream);
    const bool isPut = m_Request->m_Method == WebRequest::Method::Put;
    Set(isPut ? CURLOPT_UPLOAD : CURLOPT_POST, 1L);
    // With -1 the length is unknown to libcurl, as a chunked upload needs; otherwise it is sent as
    // the Content-Length.
    Set<curl_off_t>(isPut ? CURLOPT_INFILESIZE_LARGE : CURLOPT_POSTFIELDSIZE_LARGE,
                    m_Request->chunkedTransfer ? -1 : length);
    // No read function is set, so libcurl uses its default, which is fread on this stream.
    Set(CURLOPT_READDATA, stream);
    Set(CURLOPT_SEEKFUNCTION, Seek);
    Set(CURLOPT_SEEKDATA, stream);
}

// The form belongs to m_Form and must outlive its use by the handle. libcurl copies the names,
// types and contents given to each part.
void WebTransfer::AttachForm(const WebRequest::Form& form) {
    m_Form.reset(curl_mime_init(Handle()));
    for (const WebRequest::FormPart& field : form) {
        curl_mimepart* part = curl_mime_addpart(m_Form.get());
        curl_mime_name(part, field.name.c_str());
        if (!field.fileName.empty())
            curl_mime_filename(part, field.fileName.c_str());
        if (!field.contentType.empty())
            curl_mime_type(part, field.contentType.c_str());
        // The size is passed along, so the content may hold NUL bytes.
        curl_mime_data(part, field.content.empty() ? "" : AsText(field.content).data(), field.content.size());
    }
    Set(CURLOPT_MIMEPOST, m_Form.get());
}

// The unnamed parameter is the size of an item, which libcurl always gives as 1, so the length is
// in bytes. Any return value other than the length makes libcurl end the transfer.
template <void (WebTransfer::*RECEIVE)(std::string_view)>
std::size_t WebTransfer::Callback(char* data, std::size_t, std::size_t length, void* transfer) {
    auto& self = *static_cast<WebTransfer*>(transfer);
    try {
        // A request aborted in the meantime takes no more data: the error below then stops
        // libcurl, with no failure kept.
        if (!self.m_Request->IsDone()) {
            (self.*RECEIVE)({data, length});
            return length;
        }
    } catch (const std::exception& error) {
        self.Keep(error);
    }
    return CURL_WRITEFUNC_ERROR;
}

// libcurl calls this when a connection is ready and the request has not yet been sent, for each
// redirect as well. A status line already received means that this is a redirect, and so not the
// first request of the transfer.
int WebTransfer::CheckConnection(void* transfer, char*, char*, int port, int localPort) {
    auto& self = *static_cast<WebTransfer*>(transfer);
    long connects = 0;
    curl_easy_getinfo(self.Handle(), CURLINFO_NUM_CONNECTS, &connects);
    // A reply that was longer than it said has left its tail behind, which libcurl would read as the next reply. Such
    // a request goes out again on a new connection, once, before anything has been sent on the old one. Only a
    // connection kept from an earlier request is looked at: on a new one, TLS may still be sending its own records.
    if (self.m_IsRestart || !self.m_StatusLine.empty() || connects > 0 || !HoldsUnaskedBytes(localPort, port))
        return CURL_PREREQFUNC_OK;
    // libcurl reports the abort as an error; this mark tells Restart that it is no real failure.
    self.m_MustRestart = true;
    return CURL_PREREQFUNC_ABORT;
}

// Clears the mark, so that it answers for one ending only. Setting m_IsRestart makes
// CheckConnection accept whatever connection comes next, which limits a transfer to one restart.
bool WebTransfer::Restart() {
    if (!std::exchange(m_MustRestart, false))
        return false;
    m_IsRestart = true;
    // The body must go out from its first byte, whatever has been read of it.
    if (m_Upload)
        std::rewind(m_Upload.get());
    // Otherwise libcurl could pick the same kept connection again.
    curl_easy_setopt(Handle(), CURLOPT_FRESH_CONNECT, 1L);
    return true;
}

// Gets one header line at a time. The blank line that ends the headers has no colon and is
// ignored.
void WebTransfer::ReceiveHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) { // Each redirect brings a new reply.
        long code = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &code);
        // Starting afresh leaves only the last reply's status and headers, and HasContent judges
        // the body by that reply's code.
        m_StatusLine = Trim(line);
        m_Request->m_ResponseCode = static_cast<int>(code);
        m_Request->m_ResponseHeaders.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Names are stored in lower case, so look-ups must use that too. A name that comes twice
        // keeps its last value.
        const std::string name = ToLower(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        // libcurl would read a length that overflows as none, and take whatever comes until the close as the body.
        if (name == "content-length" && ParseInteger<std::int64_t>(value).value_or(-1) < 0)
            throw Error("the reply's Content-Length {} is no length of bytes", value);
        m_Request->m_ResponseHeaders[name] = std::string(value);
    }
}

// The handler gets the body of a 2xx reply only. The text of an error page goes into the request's
// data instead, where the size limit holds.
void WebTransfer::ReceiveBody(std::string_view chunk) {
    WebRequest& request = *m_Request;
    if (request.m_Handler && HasContent()) {
        // With chunks of 16384 bytes, four fill the 65536 exactly and stay; the fifth hands them
        // over first and is then gathered itself.
        if (m_Gathered.size() + chunk.size() > RECEIVE_SIZE)
            HandOver();
        m_Gathered += chunk;
    } else if (request.m_Data.size() + chunk.size() > LARGEST_BODY) {
        throw Error("the reply is longer than {} MB: download it to a file", LARGEST_BODY >> 20);
    } else {
        const ByteView bytes = AsBytes(chunk);
        request.m_Data.insert(request.m_Data.end(), bytes.begin(), bytes.end());
    }
    if (HasContent())
        request.m_DownloadedBytes += std::ssize(chunk);
}

// If the handler throws, the bytes stay gathered, but the failure then kept stops HandOverRest
// from giving them a second time.
void WebTransfer::HandOver() {
    BegunHandler().Receive(AsBytes(m_Gathered));
    m_Gathered.clear();
}

// Runs outside libcurl's callbacks, so it sets the result itself when the handler fails. That also
// overrides a success which libcurl has just reported.
void WebTransfer::HandOverRest() {
    try {
        if (!m_Gathered.empty() && !m_Failure && !m_Request->IsDone())
            HandOver();
    } catch (const std::exception& error) {
        Keep(error);
        result = CURLE_WRITE_ERROR;
    }
}

// Begins the handler at its first content, or in Finish when a 2xx reply had no body. The flag is
// set first, so a Begin that throws is not tried again.
DownloadHandler& WebTransfer::BegunHandler() {
    if (!std::exchange(m_HasBegun, true))
        m_Request->m_Handler->Begin(*m_Request);
    return *m_Request->m_Handler;
}

// Needs a result. The state changes first, so that the handler and the completion see a request
// that is done.
void WebTransfer::Finish() {
    WebRequest& request = *m_Request;
    request.m_State = WebRequest::State::Done;
    if (result != CURLE_OK) {
        // The most telling message wins: our own failure, then libcurl's detailed text, then its
        // general text for the code.
        request.m_Error = m_Failure.value_or(*m_CurlError ? m_CurlError : curl_easy_strerror(*result));
    } else if (request.m_ResponseCode >= 400 || (request.m_Handler && !HasContent())) {
        request.m_IsHttpError = true;
        request.m_Error = m_StatusLine;
    } else if (request.m_Handler) {
        try {
            // Completing the content may fail as well, which turns a good reply into a failed
            // request.
            BegunHandler().CompleteContent();
        } catch (const std::exception& error) {
            Keep(error);
            request.m_Error = m_Failure;
        }
    }
    // This may come without any Begin, for instance after a failed connection or a 404, so a
    // handler must bear that.
    if (request.m_Error && request.m_Handler)
        request.m_Handler->Abandon();
    if (m_OnDone)
        m_OnDone(request);
}

} // namespace qx
