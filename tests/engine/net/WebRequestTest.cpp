/*
 * Sends requests through WebRequest to Node servers that the tests start, and checks what the
 * finished request reports. Most tests go through Finish, which steps the game until the request's
 * callback has run, so that they read a settled request. The abort test steps by hand, since there
 * a callback would be a failure. Where a server echoes what it got, the assertions judge what went
 * over the wire and not what was set on the request.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/net/DownloadHandlerFile.h"
#include "peers/Certificates.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

namespace qx::test {

static std::shared_ptr<WebRequest> Put(const std::string& url, const WebRequest::Body& body) {
    return std::make_shared<WebRequest>(WebRequest::Method::Put, url, body);
}

class WebRequestTest : public GameTest {
protected:
    // Tests call this several times, so Start() has to bear being repeated. The flag takes its
    // value from IsDone() inside the callback: a report that came before the request counted as
    // done would not end the wait.
    std::shared_ptr<WebRequest> Finish(const std::shared_ptr<WebRequest>& request) {
        Start();
        bool isReported = false;
        request->Send([&](WebRequest& done) { isReported = done.IsDone(); });
        StepUntil([&] { return isReported; });
        return request;
    }
};

TEST_F(WebRequestTest, SendsBodiesFromMemoryAndFilesAsTheSwitchesSay) {
    const NodePeer server("http.js");
    const std::string content(2 << 20, 'x'); // Beyond the size at which libcurl would ask to continue by itself.
    folder.Write("upload", content);
    const WebRequest::Body bodies[] = {ToBytes(content), WebRequest::FileBody{folder.Path("upload")}};

    for (const auto method : {WebRequest::Method::Post, WebRequest::Method::Put})
        for (const WebRequest::Body& body : bodies)
            for (const bool isOn : {false, true}) {
                // HTTP status 307 makes a client repeat the method and the body at the new
                // address, so a body, whether from memory or from a file, must be readable from
                // its start a second time.
                const auto request = std::make_shared<WebRequest>(method, server.Url() + "/307", body);
                request->useHttpContinue = request->chunkedTransfer = isOn;
                request->SetRequestHeader("X-Note", "old");
                // Header names differ only in case here, so the second call must replace the first
                // value instead of adding another header.
                request->SetRequestHeader("x-note", "new");
                ASSERT_EQ(Finish(request)->ErrorText(), std::nullopt);
                const Value seen = Json::Parse(request->Text());
                EXPECT_EQ(seen["method"].ToText(), method == WebRequest::Method::Put ? "PUT" : "POST");
                EXPECT_TRUE(seen["body"].ToText() == content);
                EXPECT_EQ(seen["expect"].ToText(), isOn ? "100-continue" : "");
                EXPECT_EQ(seen["transfer-encoding"].ToText(), isOn ? "chunked" : "");
                EXPECT_EQ(seen["x-note"].ToText(), "new");
                EXPECT_EQ(request->ResponseHeader("X-ECHO"), "yes");
                // ResponseHeader must answer from the last reply alone; a Location found here
                // would be left over from the redirect.
                EXPECT_EQ(request->ResponseHeader("Location"), std::nullopt);
            }
    // An empty body still has to state its length, as "0".
    EXPECT_EQ(Json::Parse(Finish(Put(server.Url() + "/echo", {}))->Text())["content-length"].ToText(), "0");
}

TEST_F(WebRequestTest, PostsFormsOverTlsAndRefusesBadCertificates) {
    using enum Certificates::Kind;
    Certificates certificates;
    // The content holds a zero, a line break and a byte above 127, which handling it as text could
    // cut or change. The server answers with its hex digits, 000d0aff.
    const WebRequest::Form form{{"field", "a.zip", "application/octet-stream", {0, 13, 10, 255}}};
    for (const auto kind : {Good, WrongHost, Expired, Untrusted}) {
        const NodePeer server("http.js", certificates.PeerOptions(kind));
        const auto request = Finish(WebRequest::Post(server.Url("https") + "/form", form));
        EXPECT_EQ(request->IsNetworkError(), kind != Good) << request->ErrorText().value_or("");
        EXPECT_EQ(request->Text(), kind == Good ? "field,a.zip,application/octet-stream,000d0aff" : "");
    }
}

TEST_F(WebRequestTest, WhatCannotBeAskedIsANetworkError) {
    const NodePeer server("http.js");
    folder.Write("secret", "secret");
    // The address with '\0' shows that the whole string counts: cut at the zero it would ask for
    // "/text". The file addresses, direct and by redirect, must not bring up the content of
    // "secret".
    for (const auto& request :
         {WebRequest::Get(""), WebRequest::Get("file://" + folder.Path("secret")),
          WebRequest::Get(server.Url() + "/redirect-file"), WebRequest::Get(server.Url() + "/text" + '\0' + "more"),
          Put(server.Url() + "/echo", WebRequest::FileBody{folder.Path("none")})}) {
        EXPECT_TRUE(Finish(request)->IsNetworkError()) << request->Url();
        EXPECT_EQ(request->Text(), "");
    }
    // Unlike the cases above, a bad header is refused at once with an exception, before anything
    // is sent.
    EXPECT_THROW(WebRequest::Get(server.Url())->SetRequestHeader("A", "b\r\nInjected: c"), ArgumentError);
}

TEST_F(WebRequestTest, AReplyLongerThanItSaysHurtsNoLaterRequest) {
    Certificates certificates;
    for (const char* scheme : {"http", "https"}) {
        NodePeer server("faulty-http.js",
                        scheme == std::string("https") ? certificates.PeerOptions() : std::vector<std::string>());
        const std::string url = server.Url(scheme);
        for (const auto& next : {WebRequest::Get(url + "/next"), WebRequest::Post(url + "/next", ToBytes("{}"))}) {
            EXPECT_EQ(Finish(WebRequest::Get(url + "/longer-than-said"))->Text(), "12345") << scheme;
            // The surplus bytes must be out before the next request starts; on a reused connection
            // they could be taken for the beginning of its reply.
            server.WaitForLine("tail sent");
            EXPECT_EQ(Finish(next)->ErrorText(), std::nullopt) << scheme;
            EXPECT_EQ(next->Text(), "ok") << scheme;
        }
        // Once the last request is in, the server's lines are whole: each request went out once.
        ASSERT_EQ(Finish(WebRequest::Get(url + "/last"))->ErrorText(), std::nullopt) << scheme;
        server.WaitForLine("GET /last");
        const std::string& lines = server.Output();
        EXPECT_EQ(lines.substr(lines.find('\n') + 1), "GET /longer-than-said\ntail sent\nGET /next\n"
                                                      "GET /longer-than-said\ntail sent\nPOST /next {}\nGET /last\n")
            << scheme;
    }
}

TEST_F(WebRequestTest, ALengthThatOverflowsIsAFailure) {
    const NodePeer server("http.js");
    // Twenty nines exceed the largest 64-bit number, 18446744073709551615, so the length can't be
    // held and must not wrap round to a smaller one.
    const auto request = Finish(WebRequest::Get(server.Url() + "/overflowing-length"));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->ErrorText(), "the reply's Content-Length 99999999999999999999 is no length of bytes");
}

TEST_F(WebRequestTest, AbortingRemovesThePartialFileAndReportsNothing) {
    const NodePeer server("http.js");
    Start();
    const auto request = WebRequest::Get(server.Url() + "/stall");
    request->downloadHandler = std::make_shared<DownloadHandlerFile>(folder.Path("a/b"));
    request->Send([](WebRequest&) { ADD_FAILURE(); });
    // Waits until exactly 1000 bytes are in, so the abort meets a request under way with a partial
    // file on disk.
    StepUntil([&] { return request->DownloadedBytes() == 1000; });
    EXPECT_TRUE(folder.Exists("a/b"));
    request->Abort();
    Step(2);
    EXPECT_TRUE(request->IsDone() && request->IsNetworkError());
    EXPECT_FALSE(folder.Exists("a/b"));
}

} // namespace qx::test
