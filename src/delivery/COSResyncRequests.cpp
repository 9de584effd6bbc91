#include "delivery/COSResyncUtil.h"
#include "delivery/NewWebRequest.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/OutputFile.h"
#include "engine/script/HotFix.h"
#include "engine/ui/UITimers.h"
#include "framework/FileUtils.h"

#include <filesystem>

namespace qx {
namespace {

using Method = WebRequest::Method;
using namespace std::string_view_literals;

/// A local file and the two beside it.
struct LocalFile {
    explicit LocalFile(const std::string& localPath)
        : path(localPath), temporary(path + COSResyncUtil::EXT_TMP), side(path + COSResyncUtil::EXT_MD5) {
        if (temporary == path || side == path || side == temporary)
            throw Error("cannot save '{}': EXT_TMP and EXT_MD5 must be two endings", path);
    }

    /// The old file stays, but nothing vouches for it any more.
    void Prepare() const {
        Files::CreateParentFolder(path);
        std::filesystem::remove(temporary);
        std::filesystem::remove(side);
    }

    /// The side file takes the temporary name in its turn, so that a crash leaves nothing that Prepare would not find.
    void Commit(const std::string& md5) const {
        Files::Commit(temporary, path);
        OutputFile file(temporary, OutputFile::Mode::Replace);
        file.Write(AsBytes(md5));
        file.Close();
        std::filesystem::rename(temporary, side);
    }

    std::string path, temporary, side;
};

bool LeavesItsFolder(const std::string& name) {
    return name.starts_with('/') || name.find_first_of("\\\0"sv) != std::string::npos ||
           ('/' + name + '/').find("/../") != std::string::npos;
}

/// The text for the side file: the reply's md5 or else the listing's, in one pair of quotes.
std::string Md5Of(const WebRequest& reply, const COSObject& entry) {
    const std::string md5 = reply.ResponseHeader("x-cos-meta-md5").value_or("");
    return COSResyncUtil::ConvertMd5(md5.empty() ? ReplaceAll(entry.eTag, "\"", "") : md5);
}

int DownloadTimeout(int contentLength) {
    if (contentLength <= 0)
        return 0;
    if (COSResyncUtil::REQUEST_MIN_DOWNLOAD_SPEED == 0)
        throw Error("cannot work out a time-out: REQUEST_MIN_DOWNLOAD_SPEED is 0");
    return std::max(COSResyncUtil::REQUEST_MIN_TIMEOUT, contentLength / COSResyncUtil::REQUEST_MIN_DOWNLOAD_SPEED);
}

} // namespace

Wait COSResyncUtil::AddTimer(int interval) {
    QX_HOOK_STATIC(COSResyncUtil, AddTimer, interval);
    const auto isDone = std::make_shared<bool>(false);
    UITimers::Add(static_cast<float>(interval), [isDone] { *isDone = true; });
    return Until([isDone] { return *isDone; });
}

Routine COSResyncUtil::ListObjects(std::string path, Objects& listed) {
    QX_HOOK_ROUTINE(COSResyncUtil, ListObjects, path, listed);
    for (;;) {
        try {
            const auto request =
                NewWebRequest(Method::Get, GetURL(ConvertPath(path, OPTIONAL_INFO_PATH)), LIST_REQUEST_TIMEOUT);
            request->Send();
            co_await request;
            if (request->ErrorText())
                throw Error(*request->ErrorText());
            auto reading =
                Workers::Run([path, body = request->Data(), tag = MD5_TAG] { return ReadListing(path, body, tag); });
            co_await reading;
            listed = reading.Take();
            co_return;
        } catch (const std::exception& error) {
            Console::Error("[COSResync] cannot list '{}': {}", path, error.what());
        }
        co_await AddTimer(ERROR_WAIT_TIME);
    }
}

COSResyncUtil::Objects COSResyncUtil::ReadListing(const std::string& path, ByteView body, const std::string& md5Tag) {
    QX_HOOK_STATIC(COSResyncUtil, ReadListing, path, body, md5Tag);
    const Value listing = Json::Parse(FileUtils::GzipToString(body).value_or(""));
    Objects listed;
    for (const auto& [name, facts] : listing.AsDict()) {
        if (!facts.IsDict())
            continue;
        if (!facts.Find(md5Tag))
            throw FormatError("{} has no member \"{}\"", Json::Write(name), md5Tag);
        std::string md5 = facts[md5Tag].ToText();
        if (LeavesItsFolder(name))
            Console::Error("[COSResync] {} is skipped: it leads out of '{}'", Json::Write(name), path);
        else if (!name.empty() && !md5.empty())
            listed.push_back({ConvertPath(path, name), std::move(md5)});
    }
    return listed;
}

Routine COSResyncUtil::NeedSaveObject(Param& param, const COSObject& entry, bool& decision) {
    QX_HOOK_ROUTINE(COSResyncUtil, NeedSaveObject, param, entry, decision);
    for (int times = 0;; ++times) {
        const auto request = NewWebRequest(Method::Head, GetURL(entry.key), REQUEST_HEAD_TIMEOUT);
        request->Send();
        co_await request;
        if (!request->ErrorText()) {
            param.contentLength = request->ContentLength();
            decision = NeedDownload(GetPath(entry.key), EXT_MD5, Md5Of(*request, entry));
            co_return;
        }
        if (request->IsHttpError() || times >= ERROR_REPEAT_COUNT) {
            Console::Error("[COSResync] cannot check '{}': {}", entry.key, *request->ErrorText());
            co_return;
        }
        co_await AddTimer(ERROR_WAIT_TIME);
    }
}

Routine COSResyncUtil::SaveObject(const Param& param, const COSObject& entry) {
    QX_HOOK_ROUTINE(COSResyncUtil, SaveObject, param, entry);
    for (int times = 0;; ++times) {
        const LocalFile file(GetPath(entry.key));
        const auto request = NewWebRequest(Method::Get, GetURL(entry.key), DownloadTimeout(param.contentLength));
        file.Prepare();
        request->downloadHandler = std::make_shared<DownloadHandlerFile>(file.temporary);
        request->Send();
        co_await request;

        bool isSaved = false;
        if (request->ErrorText()) {
            Console::Error("[COSResync] cannot fetch '{}': {}", entry.key, *request->ErrorText());
        } else {
            auto committing = QueueUserWorkItem([file, md5 = Md5Of(*request, entry)] {
                file.Commit(md5);
                return true;
            });
            co_await committing;
            isSaved = committing.Take();
        }
        if (DEBUG)
            Console::Info("{}", Compose("save: {0}, success: {1}, timeout: {2}", entry.key, isSaved, request->timeout));
        if (isSaved || request->IsHttpError() || times >= ERROR_REPEAT_COUNT)
            co_return;
        co_await AddTimer(ERROR_WAIT_TIME);
    }
}

} // namespace qx
