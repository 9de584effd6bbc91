#include "delivery/ObbDownloader.h"

#include "analytics/Analytics.h"
#include "delivery/BuildSetting.h"
#include "delivery/NewWebRequest.h"
#include "engine/core/ByteText.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Console.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/FixedText.h"
#include "engine/core/Strings.h"
#include "engine/core/Workers.h"
#include "engine/device/AlertDialog.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Permissions.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/TextElement.h"
#include "engine/net/OutputFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "network/DownloadHandlerFileRange.h"
#include "resources/GenObb.h"
#include "resources/ResUtility.h"
#include "startup/StartUp.h"

#include <filesystem>

namespace qx {
namespace {

constexpr int FRAME_RATE = 30;

const BuildSetting CDN_URL("cdnUrl");
const BuildSetting OBB_SHA256("obbSha256");

std::string Sha256OfFile(const std::string& path) {
    Digest digest(Digest::Kind::Sha256);
    Files::ReadBlocks(path, [&](ByteView block) {
        if (Workers::IsStopping())
            throw Error("cannot hash '{}': the engine is quitting", path);
        digest.Update(block);
    });
    return EncodeHex(digest.Finish());
}

constexpr FixedText DELETE_ERROR("[obb] delete error. ");

void DeleteOrLog(const std::string& path, FixedText line) {
    std::error_code failure;
    if (Files::Exists(path) && !std::filesystem::remove(path, failure))
        Console::Error("{}{}", std::string_view(line), failure.message());
}

} // namespace

std::string ObbDownloader::cdnUrl() {
    return CDN_URL.Get() + "/client_obb";
}

std::string ObbDownloader::obbPath() {
    return ResUtility::AndroidObbPath();
}

std::string ObbDownloader::GetUrl() {
    QX_HOOK_STATIC(ObbDownloader, GetUrl);
    return Compose("{0}/{1}.main.obb", GenObb::DEBUG ? cdnUrl() + "/test" : cdnUrl(), GenObb::OBB_NAME);
}

std::string ObbDownloader::GetTmpPath() {
    QX_HOOK_STATIC(ObbDownloader, GetTmpPath);
    return obbPath() + ".tmp";
}

void ObbDownloader::Start(const Action& callback) {
    QX_HOOK(ObbDownloader, Start, callback);
    Analytics::Event("client_flow_obb_001");
    Console::Info(FixedText("[obb] download start: {}"), GetUrl());
    Console::Info(FixedText("[obb] will save: {}"), GetTmpPath());
    Application::s_RunInBackground = true;
    Time::SetFrameRate(FRAME_RATE);
    Application::s_NeverSleep = true;
    ShowProgress();

    const Self self = SharedFrom(this);
    const auto finish = [self, callback] {
        self->FinishProgress(callback);
        Analytics::Event("client_flow_obb_002");
    };
    const auto download = [self, finish](int length) { self->TryToDownload(length, finish, 1); };
    TryToResolvePermission(MSG_WRITE_PERMISSION, [download] { TryToGetLength(download, 1); });
}

void ObbDownloader::TryToResolvePermission(const std::string& message, const Action& callback) {
    QX_HOOK_STATIC(ObbDownloader, TryToResolvePermission, message, callback);
    Permissions::Request({Permissions::READ_EXTERNAL_STORAGE, Permissions::WRITE_EXTERNAL_STORAGE}, [=](bool granted) {
        if (granted)
            callback();
        else
            ShowDialogOK(message, [=] { TryToResolvePermission(message, callback); });
    });
}

void ObbDownloader::ShowDialogOK(const std::string& message, const Action& callback) {
    QX_HOOK_STATIC(ObbDownloader, ShowDialogOK, message, callback);
    AlertDialog{TIPS, message, BUTTON_OK}.Show(callback);
}

void ObbDownloader::TryToGetLength(const LengthCallback& callback, int count) {
    QX_HOOK_STATIC(ObbDownloader, TryToGetLength, callback, count);
    const auto fail = [callback, count](std::string_view reason) {
        Console::Error("[obb] length error. {}", reason);
        if (count < headerRepeatTimes)
            TryToGetLength(callback, count + 1);
        else
            ShowDialogOK(MSG_DOWNLOAD_ERROR, [callback] { TryToGetLength(callback, 1); });
    };
    // Without them no download could start or be accepted, and the start could go no further.
    Application::Essential([] {
        CDN_URL.Require();
        OBB_SHA256.Require();
    });
    NewWebRequest(WebRequest::Method::Head, GetUrl(), headerTimeout)->Send([callback, fail](WebRequest& reply) {
        if (!reply.ErrorText() && reply.ContentLength() > 0)
            callback(reply.ContentLength());
        else
            fail(reply.ErrorText().value_or("the reply names no length from 1 byte to 2 GiB"));
    });
}

void ObbDownloader::TryToDownload(int fileLength, const Action& callback, int count) {
    QX_HOOK(ObbDownloader, TryToDownload, fileLength, callback, count);
    StartUp::Instance->StartRoutine(DoTryToDownload(SharedFrom(this), fileLength, callback, count));
}

Routine ObbDownloader::DoTryToDownload(Self self, int fileLength, Action callback, int count) {
    QX_HOOK_ROUTINE(ObbDownloader, DoTryToDownload, self, fileLength, callback, count);
    const auto newSeries = [self, fileLength, callback] { self->TryToDownload(fileLength, callback, 1); };
    DeleteOrLog(obbPath(), FixedText("[obb] delete obbPath error. "));
    try {
        co_await Fetch(fileLength);
        co_await Verify(fileLength);
    } catch (const Error& error) {
        Console::Error("[obb] download error. {}", error.what());
        if (count < headerRepeatTimes)
            TryToDownload(fileLength, callback, count + 1);
        else
            ShowDialogOK(MSG_DOWNLOAD_ERROR, newSeries);
        co_return;
    }
    try {
        co_await Move();
    } catch (const Error& error) {
        Console::Error(FixedText("[obb] src file path: {0}"), GetTmpPath());
        Console::Error(FixedText("[obb] dst file path: {0}"), obbPath());
        Console::Error(FixedText("[obb] move error, {0}"), error.what());
        DeleteOrLog(obbPath(), DELETE_ERROR);
        DeleteOrLog(GetTmpPath(), DELETE_ERROR);
        ShowDialogOK(MSG_DOWNLOAD_ERROR, newSeries);
        co_return;
    }
    callback();
}

Routine ObbDownloader::Fetch(int fileLength) {
    QX_HOOK_ROUTINE(ObbDownloader, Fetch, this, fileLength);
    const std::int64_t length = OutputFile::LengthOf(GetTmpPath());
    if (length == fileLength)
        co_return;
    if (length > fileLength)
        DeleteOrLog(GetTmpPath(), DELETE_ERROR);

    const auto request = NewWebRequest(WebRequest::Method::Get, GetUrl(), 0);
    const auto handler = DownloadHandlerFileRange::Create(GetTmpPath(), fileLength, *request);
    request->downloadHandler = handler;
    request->Send();
    while (!request->IsDone()) {
        SetProgress(handler->curFileSize, handler->totalFileSize);
        co_await NextFrame();
    }
    co_await NextFrame();
    handler->Clean();
    if (request->ErrorText())
        throw Error(*request->ErrorText());
}

Routine ObbDownloader::Verify(int fileLength) {
    QX_HOOK_ROUTINE(ObbDownloader, Verify, fileLength);
    const std::string path = GetTmpPath();
    try {
        if (const std::int64_t length = OutputFile::LengthOf(path); length != fileLength)
            throw Error("the file has {} bytes, but {} were announced", length, fileLength);
        auto hashing = Workers::Run([path] { return Sha256OfFile(path); });
        co_await hashing;
        if (const std::string sha256 = hashing.Take(); sha256 != ToLower(OBB_SHA256.Get()))
            throw Error("the file's SHA-256 is {}, but this build's is {}", sha256, OBB_SHA256.Get());
    } catch (const Error&) {
        DeleteOrLog(path, DELETE_ERROR); // An unreadable file too: every later attempt would stop at it.
        throw;
    }
}

Routine ObbDownloader::Move() {
    QX_HOOK_ROUTINE(ObbDownloader, Move);
    // Flushing a large file to disk takes many frames.
    auto moving = Workers::Run([from = GetTmpPath(), to = obbPath()] { Files::Commit(from, to); });
    co_await moving;
    moving.Take();
}

void ObbDownloader::ShowProgress() {
    QX_HOOK(ObbDownloader, ShowProgress);
    if (!_text) {
        const SceneObject& screen = StartUp::Instance->GetSceneObject();
        _canvas = screen.GetComponentInChildren<Canvas>(SceneObject::Search::IncludeInactive);
        if (_canvas)
            _canvas->GetSceneObject().SetActive(true);
        _text = screen.GetComponentInChildren<TextElement>(SceneObject::Search::IncludeInactive);
    }
    if (_text)
        _text->SetText(MSG_DOWNLOADING);
}

void ObbDownloader::SetProgress(int curFileSize, int totalFileSize) {
    QX_HOOK(ObbDownloader, SetProgress, curFileSize, totalFileSize);
    if (_text)
        _text->SetText(Compose("{0:F}m/{1:F}m\n{2}", static_cast<float>(curFileSize) / unit,
                               static_cast<float>(totalFileSize) / unit, MSG_DOWNLOADING));
}

void ObbDownloader::FinishProgress(const Action& callback) {
    QX_HOOK(ObbDownloader, FinishProgress, callback);
    if (_text)
        _text->SetText(MSG_DOWNLOAD_COMPLETED);
    if (_canvas)
        _canvas->GetSceneObject().SetActive(false);
    if (callback)
        callback();
    JavaClass("com.vemo.qx.DummyActivity").CallStatic("Launch");
}

QX_CLASS(ObbDownloader, "qx.ObbDownloader") {}

} // namespace qx
