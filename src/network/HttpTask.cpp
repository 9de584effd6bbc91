/*
 * Carries out one script request as a chain of routines. Start launches Run, which either reads a
 * GET as text or downloads to a temporary file, resuming and retrying as needed, and then moves it
 * to its target. Each attempt gets a new WebRequest, whose outcome is copied into the task's
 * fields. The error and network-error fields steer the steps that follow, and the callback comes
 * last.
 */
#include "network/HttpTask.h"

#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/FixedText.h"
#include "engine/core/Workers.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/OutputFile.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkException.h"
#include "network/DownloadHandlerFileRange.h"
#include "startup/StartUp.h"

#include <filesystem>

namespace qx {
namespace {

// Stands for unlimited attempts and also caps the byte count shown to scripts.
constexpr int MOST = std::numeric_limits<int>::max();

} // namespace

// The temporary path reads _savePath, so that member must stay declared before it. "a.zip" gives
// "a.zip.tmp".
HttpTask::HttpTask(std::string url, std::optional<std::string> savePath)
    : _url(std::move(url)), _savePath(std::move(savePath)), _savePathTmp(_savePath.value_or("") + ".tmp") {}

void HttpTask::SetCallback(const LuaFunction& callback) {
    QX_HOOK(HttpTask, SetCallback, callback);
    _callback = callback;
}

void HttpTask::Start() {
    QX_HOOK(HttpTask, Start);
    if (m_IsRunning)
        throw FrameworkException("cannot start the task for '{0}': it is already running", _url);
    // Passes a shared pointer to the task, so it must already be owned by one.
    StartUp::Instance->StartRoutine(Run(SharedFrom(this)));
}

Routine HttpTask::Run(Self self) {
    QX_HOOK_ROUTINE(HttpTask, Run, self);
    m_IsRunning = true;
    _isDone = false;
    _text.reset();
    _bytesDownloaded = 0;
    // The first try counts too: 0 retries become 1 attempt and 3 become 4. Negative values become
    // the maximum, which is left alone because adding 1 would overflow.
    _timeoutRetryTimes = _timeoutRetryTimes < 0 || _timeoutRetryTimes == MOST ? MOST : _timeoutRetryTimes + 1;
    // Errors thrown in the nested routines surface here, so the closing steps below run after a
    // failure as well.
    try {
        if (_savePath.value_or("").empty())
            co_await DoStart();
        else
            co_await DoStartDownloadFile();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    _request = nullptr;
    // Set before the callback, which can therefore read the final state and even start the task
    // again.
    m_IsRunning = false;
    _isDone = true;
    if (_callback)
        _callback.Call();
}

Routine HttpTask::DoStart() {
    QX_HOOK_ROUTINE(HttpTask, DoStart, this);
    co_await Ask(WebRequest::Method::Get);
    if (!_error)
        _text = Required(_request, "request").Text();
}

Routine HttpTask::DoStartDownloadFile() {
    QX_HOOK_ROUTINE(HttpTask, DoStartDownloadFile, this);
    int totalLength = 0;
    if (downloadResume) {
        // A HEAD request learns the full length, against which the temporary file is measured.
        co_await Ask(WebRequest::Method::Head);
        if (_error)
            co_return;
        totalLength = Required(_request, "request").ContentLength();
        if (totalLength <= 0) {
            Console::Error(FixedText("HttpTask error. totalLength = {}"), totalLength);
            downloadResume = false;
        }
    }

    // An earlier run may have fetched everything without moving it into place. With all 5000 of
    // 5000 bytes present there is nothing left to ask for.
    if (totalLength > 0 && OutputFile::LengthOf(_savePathTmp) == totalLength) {
        _bytesDownloaded = totalLength;
    } else {
        int attempt = 0;
        do {
            // While resuming is on, each pass continues from what the previous one left in the
            // temporary file.
            co_await DownloadOnce(totalLength);
        } while (_isNetworkError && ++attempt < _timeoutRetryTimes);
    }
    if (!_error)
        co_await Commit();
}

Routine HttpTask::Ask(WebRequest::Method method) {
    QX_HOOK_ROUTINE(HttpTask, Ask, this, method);
    int attempt = 0;
    do {
        NewRequest(method);
        Required(_request, "request").Send();
        co_await _request;
        // Sets the flag the loop tests. With 4 attempts allowed, the fourth network error makes
        // the count 4 and ends the loop.
        CopyOutcome();
    } while (_isNetworkError && ++attempt < _timeoutRetryTimes);
}

Routine HttpTask::DownloadOnce(int totalLength) {
    QX_HOOK_ROUTINE(HttpTask, DownloadOnce, this, totalLength);
    const bool isAnnounced = totalLength > 0;
    // A file that is not to be resumed, or is already as long as announced, cannot be continued
    // and is removed: 6000 bytes of an announced 5000, for example.
    if (!downloadResume || (isAnnounced && OutputFile::LengthOf(_savePathTmp) >= totalLength))
        FileUtils::DeleteFile(_savePathTmp);

    NewRequest(WebRequest::Method::Get);
    WebRequest& request = Required(_request, "request");
    // Stays null for a plain download; below it decides where the progress comes from and whether
    // Clean is due.
    std::shared_ptr<DownloadHandlerFileRange> range;
    if (downloadResume)
        request.downloadHandler = range = DownloadHandlerFileRange::Create(_savePathTmp, totalLength, request);
    else
        request.downloadHandler = std::make_shared<DownloadHandlerFile>(_savePathTmp);
    request.Send();
    do {
        co_await NextFrame();
        // The resuming handler's count includes the bytes already on disk; the plain count is 64
        // bits wide and is capped to fit an int.
        _bytesDownloaded =
            range ? range->curFileSize : static_cast<int>(std::min<std::int64_t>(request.DownloadedBytes(), MOST));
    } while (!request.IsDone());
    // Closes the file before its length is measured and before another attempt opens it.
    if (range)
        range->Clean();

    CopyOutcome();
    const std::int64_t length = OutputFile::LengthOf(_savePathTmp);
    if (_error || !isAnnounced || length == totalLength)
        co_return;
    const std::string mismatch = fmt::format("the download has {} bytes, but {} were announced", length, totalLength);
    if (length > totalLength || _responseCode == 200)
        throw Error(mismatch); // The server has another file than it announced: no further attempt would end better.
    // Reached when a partial reply ended early. Fail marks a network error, so the caller's loop
    // tries again: with 3000 of 5000 bytes, the next request starts at 3000.
    Fail(mismatch);
}

Routine HttpTask::Commit() {
    QX_HOOK_ROUTINE(HttpTask, Commit, this);
    // Flushing a large file to disk takes many frames.
    auto job = Workers::Run([from = _savePathTmp, to = *_savePath] { Files::Commit(from, to); });
    // The worker has its own copies of both paths and does not touch the task.
    co_await job;
    try {
        job.Take();
    } catch (const Error& error) {
        Console::Error(FixedText("HttpTask rename file error. e = {}"), error.what());
        // Without the temporary file the next run starts from nothing. The error-code form does
        // not throw on a file system error, and a file already gone is no error.
        std::error_code failure;
        if (std::filesystem::remove(_savePathTmp, failure); failure)
            Console::Error(FixedText("HttpTask delete error. {}"), failure.message());
        Fail(FixedText("HttpTask rename file error"));
    }
}

void HttpTask::NewRequest(WebRequest::Method method) {
    QX_HOOK(HttpTask, NewRequest, method);
    _request = std::make_shared<WebRequest>(method, _url);
    _request->useHttpContinue = useHttpContinue;
    _request->chunkedTransfer = chunkedTransfer;
    _request->timeout = _timeout;
}

void HttpTask::CopyOutcome() {
    QX_HOOK(HttpTask, CopyOutcome);
    // Copied because Run lets go of the request at the end, while scripts read these fields
    // afterwards.
    _responseCode = _request->ResponseCode();
    // Only a network error starts another attempt, and a full disk is none: the next would meet it again.
    _isNetworkError = _request->IsNetworkError() && !_request->IsDiskFull();
    _isHttpError = _request->IsHttpError();
    _error = _request->ErrorText();
}

// Within DownloadOnce this leads to another attempt; from Commit or Run, the loops are already
// over and it only records the result.
void HttpTask::Fail(const std::string& error) {
    QX_HOOK(HttpTask, Fail, error);
    _isNetworkError = true;
    _error = error;
}

// Scripts can set the options, but the results are read-only to them. The three process-wide
// switches appear beside the task's own fields, yet setting one affects every task.
QX_CLASS(HttpTask, "qx.HttpTask") {
    c.New<std::string, std::optional<std::string>>();
    c.Method<&HttpTask::Start>("Start");
    c.Method<&HttpTask::SetCallback>("SetCallback");
    c.Field<&HttpTask::useHttpContinue>("useHttpContinue");
    c.Field<&HttpTask::chunkedTransfer>("chunkedTransfer");
    c.Field<&HttpTask::downloadResume>("downloadResume");
    c.Field<&HttpTask::_timeout>("timeout");
    c.Field<&HttpTask::_timeoutRetryTimes>("timeoutRetryTimes");
    c.Field<&HttpTask::userData>("userData");
    c.ReadOnlyField<&HttpTask::_url>("url");
    c.ReadOnlyField<&HttpTask::_savePath>("savePath");
    c.ReadOnlyField<&HttpTask::_isDone>("isDone");
    c.ReadOnlyField<&HttpTask::_responseCode>("responseCode");
    c.ReadOnlyField<&HttpTask::_error>("error");
    c.ReadOnlyField<&HttpTask::_isNetworkError>("isNetworkError");
    c.ReadOnlyField<&HttpTask::_isHttpError>("isHttpError");
    c.ReadOnlyField<&HttpTask::_bytesDownloaded>("bytesDownloaded");
    c.ReadOnlyField<&HttpTask::_text>("text");
}

} // namespace qx
