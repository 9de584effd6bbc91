#pragma once

#include "engine/net/WebRequest.h"

#include "engine/net/CurlCalls.h"

namespace qx {

/// The libcurl side of one running WebRequest.
class WebTransfer {
public:
    WebTransfer(std::shared_ptr<WebRequest> request, WebRequest::Completion onDone);
    WebTransfer(const WebTransfer&) = delete;

    CURL* Handle() const { return m_Handle.get(); }
    WebRequest& Request() const { return *m_Request; }

    /// Empty while the transfer has still to run.
    std::optional<CURLcode> result;

    /// After each turn of libcurl: gives the download handler all that has arrived and that it has not yet had.
    void HandOverRest();

    /// Gives the request its outcome and calls its completion.
    void Finish();

    /// Whether the transfer, which libcurl has just ended, is to run again from the start on a new connection: the one
    /// it was given held the tail of an earlier reply. It is then ready to be added again.
    bool Restart();

private:
    struct Free {
        void operator()(curl_slist* headers) const { curl_slist_free_all(headers); }
        void operator()(curl_mime* form) const { curl_mime_free(form); }
        void operator()(std::FILE* file) const { std::fclose(file); }
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    };

    template <class T>
    void Set(CURLoption option, T value);
    void AddHeader(const std::string& line);
    void Configure();
    void AttachBody();
    void AttachStream(std::FILE* stream, curl_off_t length);
    void AttachForm(const WebRequest::Form& form);

    /// Makes a libcurl callback of a method: an exception fails the transfer.
    template <void (WebTransfer::*RECEIVE)(std::string_view)>
    static std::size_t Callback(char* data, std::size_t, std::size_t length, void* transfer);
    static int CheckConnection(void* transfer, char*, char*, int port, int localPort);
    void Keep(const std::exception& failure);
    void ReceiveHeader(std::string_view line);
    void ReceiveBody(std::string_view chunk);
    void HandOver();

    bool HasContent() const { return m_Request->m_ResponseCode / 100 == 2; }
    DownloadHandler& BegunHandler();

    std::shared_ptr<WebRequest> m_Request;
    WebRequest::Completion m_OnDone;
    std::string m_StatusLine;
    std::string m_Gathered; ///< For the handler. libcurl gives 16 KB at a time, too little for a write each.
    std::optional<std::string> m_Failure; ///< One of our own, which says more than libcurl's.
    char m_CurlError[CURL_ERROR_SIZE] = {};
    bool m_HasBegun = false;
    bool m_MustRestart = false, m_IsRestart = false;

    std::unique_ptr<curl_slist, Free> m_Headers;
    std::unique_ptr<curl_mime, Free> m_Form;
    std::unique_ptr<std::FILE, Free> m_Upload;
    std::unique_ptr<CURL, Free> m_Handle{curl_easy_init()}; ///< Last, so that it goes first.
};

} // namespace qx
