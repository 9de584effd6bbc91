#pragma once

#include "engine/core/EngineObject.h"
#include "engine/core/FixedText.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace qx {

class Canvas;
class TextElement;

/// Fetches the Android expansion file from the CDN, checks it, moves it into place and relaunches the app. It never
/// gives up: every failure ends in a dialog whose button starts that step again. The download gathers in a temporary
/// file, from which a later run goes on.
class ObbDownloader final : public Object {
public:
    using Action = std::function<void()>;

    static constexpr const char* TIPS = "Tips";
    static constexpr const char* BUTTON_OK = "OK";
    static constexpr const char* MSG_WRITE_PERMISSION = FixedText("Ask for permission to store expansion file.");
    static constexpr const char* MSG_READ_PERMISSION = FixedText("Ask for permission to read expansion file.");
    static constexpr const char* MSG_DOWNLOADING = FixedText("Downloading expansion file... ");
    static constexpr const char* MSG_DOWNLOAD_ERROR = FixedText("Download failed. Please retry it.");
    static constexpr const char* MSG_DOWNLOAD_COMPLETED = FixedText("Download completed.");

    /// Asks for the storage permissions until they are granted, showing `message` after each refusal.
    static void TryToResolvePermission(const std::string& message, const Action& callback);
    static void ShowDialogOK(const std::string& message, const Action& callback);

    static std::string GetUrl();
    static std::string GetTmpPath();
    static std::string obbPath();

    /// `callback` runs once the file is in place, just before the relaunch. The downloader keeps itself alive.
    void Start(const Action& callback);

private:
    using Self = std::shared_ptr<ObbDownloader>;
    using LengthCallback = std::function<void(int length)>;

    static constexpr int headerTimeout = 5;     ///< Seconds.
    static constexpr int headerRepeatTimes = 5; ///< Attempts before the dialog, for the length and the download alike.
    static constexpr float unit = 1048576;

    static std::string cdnUrl();

    static void TryToGetLength(const LengthCallback& callback, int count);
    void TryToDownload(int fileLength, const Action& callback, int count);
    Routine DoTryToDownload(Self self, int fileLength, Action callback, int count);

    // The steps of one attempt. Each throws when it fails.
    Routine Fetch(int fileLength);
    static Routine Verify(int fileLength);
    static Routine Move();

    void ShowProgress();
    void SetProgress(int curFileSize, int totalFileSize);
    void FinishProgress(const Action& callback);

    Handle<TextElement> _text;
    Handle<Canvas> _canvas;
};

} // namespace qx
