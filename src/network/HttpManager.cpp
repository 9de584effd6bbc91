/*
 * Offers scripts simple GET and POST calls on top of one HttpService. Get and Post hand the
 * request on; OnUpdate drives the service, which emits a success or failure record, and the two
 * static handlers turn that record into a call of the script's callback. Without OnUpdate no
 * callback runs.
 */
#include "engine/core/FixedText.h"
#include "engine/core/Unicode.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkManager.h"
#include "network/HttpService.h"

namespace qx {

class HttpManager final : public FrameworkManager, public IHttpManager {
public:
    HttpManager();

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    void Get(const std::string& url, const HttpCallback& callback, int timeout, int timeoutRetryTimes) override;
    void Post(const std::string& url, const std::string& message, const HttpCallback& callback, int timeout,
              int timeoutRetryTimes) override;

private:
    static void OnHttpSuccess(IHttpService& sender, const HttpSuccessEventArgs& record);
    static void OnHttpFailure(IHttpService& sender, const HttpFailureEventArgs& record);

    // Get and Post throw here after Shutdown. The returned pointer also keeps the service alive
    // for the length of the call.
    std::shared_ptr<HttpService> Service() const {
        return m_Service ? m_Service : throw FrameworkException(FixedText("Http Service is invalid."));
    }

    std::shared_ptr<HttpService> m_Service = std::make_shared<HttpService>(); ///< Null after Shutdown.
};

HttpManager::HttpManager() {
    // The handlers are static and take what they need from the record, so the connections hold no
    // pointer to the manager.
    m_Service->HttpSuccess.Connect(OnHttpSuccess);
    m_Service->HttpFailure.Connect(OnHttpFailure);
}

void HttpManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(HttpManager, OnUpdate, elapseSeconds, realElapseSeconds);
    // A callback run by Update may call Shutdown, which clears the member; the local copy keeps
    // the service alive until Update returns.
    if (const auto service = m_Service)
        service->Update();
}

void HttpManager::Shutdown() {
    QX_HOOK(HttpManager, Shutdown);
    // The member is cleared before Dispose runs, so a second Shutdown finds null and does nothing.
    if (const auto service = std::exchange(m_Service, nullptr))
        service->Dispose();
}

void HttpManager::Get(const std::string& url, const HttpCallback& callback, int timeout, int timeoutRetryTimes) {
    QX_HOOK(HttpManager, Get, url, callback, timeout, timeoutRetryTimes);
    Service()->RequestGet(url, callback, timeout, timeoutRetryTimes, nullptr);
}

void HttpManager::Post(const std::string& url, const std::string& message, const HttpCallback& callback, int timeout,
                       int timeoutRetryTimes) {
    QX_HOOK(HttpManager, Post, url, message, callback, timeout, timeoutRetryTimes);
    Service()->RequestPost(url, message, callback, timeout, timeoutRetryTimes, nullptr);
}

void HttpManager::OnHttpSuccess(IHttpService& sender, const HttpSuccessEventArgs& record) {
    QX_HOOK_STATIC(HttpManager, OnHttpSuccess, sender, record);
    // The callback takes an error and a text, and exactly one is set: here the error is empty and
    // the body is decoded as UTF-8.
    if (record.Callback)
        record.Callback(std::nullopt, Unicode::DecodeUtf8(record.GetResponseBytes()));
}

void HttpManager::OnHttpFailure(IHttpService& sender, const HttpFailureEventArgs& record) {
    QX_HOOK_STATIC(HttpManager, OnHttpFailure, sender, record);
    // For the address "u" and the error "the message is empty", the callback gets "Request uri: u
    // Error: the message is empty." and no text.
    if (record.Callback)
        record.Callback(Compose(FixedText("Request uri: {0} Error: {1}."), record.Url, record.Error), std::nullopt);
}

// What scripts see of the one request at a time.
QX_CLASS(IHttpManager, "qx.IHttpManager") {
    c.Interface();
    c.Method<&IHttpManager::Get>("Get");
    c.Method<&IHttpManager::Post>("Post");
}

QX_CLASS(HttpManager, "qx.HttpManager", FrameworkManager) {
    c.Implements<IHttpManager>();
    c.New<>();
}

} // namespace qx
