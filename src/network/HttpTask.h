#pragma once

#include "engine/net/WebRequest.h"
#include "engine/scene/Routine.h"
#include "engine/script/LuaRef.h"

namespace qx {

/// One request of a script: a GET read as text or, with a save path, a download that survives interruptions. The
/// download gathers in "<savePath>.tmp" and replaces the target, in one step, only when it is complete.
class HttpTask final : public Object {
public:
    // Switches of the whole process, read whenever a request is built.
    static inline bool useHttpContinue = false;
    static inline bool chunkedTransfer = false;
    static inline bool downloadResume = true; ///< Goes off when a server announces no length.

    explicit HttpTask(std::string url, std::optional<std::string> savePath = {});

    /// Called without arguments when the task ends, however it ends.
    void SetCallback(const LuaFunction& callback);
    void Start();

private:
    friend struct Description<HttpTask>;
    using Self = std::shared_ptr<HttpTask>;

    /// Holds the task for as long as it runs.
    Routine Run(Self self);
    Routine DoStart();
    Routine DoStartDownloadFile();

    /// Makes a request without a download handler, again after each network error.
    Routine Ask(WebRequest::Method method);
    Routine DownloadOnce(int totalLength);
    Routine Commit();

    void NewRequest(WebRequest::Method method);
    void CopyOutcome();
    void Fail(const std::string& error);

    std::shared_ptr<WebRequest> _request;
    std::string _url;
    std::optional<std::string> _savePath;
    std::string _savePathTmp;
    int _timeout = 0;           ///< Seconds; none unless above 0.
    int _timeoutRetryTimes = 0; ///< Negative for no limit. Start turns it into the number of attempts.
    bool _isDone = false;
    LuaFunction _callback;
    int _responseCode = 0;
    std::optional<std::string> _error;
    bool _isNetworkError = false;
    bool _isHttpError = false;
    int _bytesDownloaded = 0;
    std::optional<std::string> _text;
    LuaRef userData;
    bool m_IsRunning = false;
};

} // namespace qx
