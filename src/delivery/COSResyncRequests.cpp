/*
 * Makes the web requests of the resync: it fetches a folder's listing, asks by HEAD whether one
 * file is out of date, and downloads that file. The routines run one after another for a file,
 * with the content length from the HEAD request setting the download's time-out and its check for
 * room. A download goes to a temporary file, and a worker checks it and moves it into place,
 * followed by its side file. Network failures are retried here after a wait, while a full disk is
 * thrown to the caller.
 */
#include "delivery/COSResyncUtil.h"
#include "delivery/NewWebRequest.h"
#include "engine/core/ByteText.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Digest.h"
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
    // The three names must differ, or one step would overwrite or remove what another has just
    // written. With the default endings "a.bin" goes with "a.bin.tmp" and "a.bin.etag".
    explicit LocalFile(const std::string& localPath)
        : path(localPath), temporary(path + COSResyncUtil::EXT_TMP), side(path + COSResyncUtil::EXT_MD5) {
        if (temporary == path || side == path || side == temporary)
            throw Error("cannot save '{}': EXT_TMP and EXT_MD5 must be two endings", path);
    }

    /// Throws a DiskFullError, before anything is asked for or changed, when the folder has less room than a file of
    /// `length` bytes needs. A folder whose room cannot be told is left to the download to find out.
    void CheckRoom(const std::string& key, int length) const {
        // The folder has to exist first, since the free space of a missing path cannot be asked
        // for. The old file still takes up its room at this point, as it is replaced only in
        // Commit.
        Files::CreateParentFolder(path);
        const std::string folder = std::filesystem::path(path).parent_path();
        std::error_code unknown;
        if (const std::uintmax_t room = std::filesystem::space(folder, unknown).available;
            !unknown && room < static_cast<std::uintmax_t>(length))
            throw DiskFullError("cannot save '{}': the disk is full, since the file has {} bytes and '{}' room for {}",
                                key, length, folder, room);
    }

    /// The old file stays, but nothing vouches for it any more.
    void Prepare() const {
        Files::CreateParentFolder(path);
        std::filesystem::remove(temporary);
        // From here until Commit ends, NeedDownload finds no side file and calls the file out of
        // date, so an interrupted download is made again.
        std::filesystem::remove(side);
    }

    /// Whether the downloaded bytes have this MD5, in hexadecimal digits of either case.
    bool Holds(const std::string& md5) const {
        // The file is read block by block, so a large download is not held in memory whole. Only
        // the expected value is lowered, which relies on EncodeHex giving lower-case digits.
        Digest digest(Digest::Kind::Md5);
        Files::ReadBlocks(temporary, [&](ByteView block) { digest.Update(block); });
        return EncodeHex(digest.Finish()) == ToLower(md5);
    }

    /// The side file takes the temporary name in its turn, so that a crash leaves nothing that Prepare would not find.
    void Commit(const std::string& md5) const {
        // The order matters: the side file must appear only after the bytes it describes. If the
        // program stops between the two steps, the new file has no side file and is fetched again.
        Files::Commit(temporary, path);
        OutputFile file(temporary, OutputFile::Mode::Replace);
        file.Write(AsBytes(md5));
        file.Close();
        std::filesystem::rename(temporary, side);
    }

    std::string path, temporary, side;
};

// The slashes added at both ends let one search find ".." as a whole part anywhere: "../x" and
// "a/.." are refused, "a..b" is not. "a/../b" is refused as well, although it would stay inside.
// The sv literal keeps the NUL in the set of characters, where a plain C string would end before
// it.
bool LeavesItsFolder(const std::string& name) {
    return name.starts_with('/') || name.find_first_of("\\\0"sv) != std::string::npos ||
           ('/' + name + '/').find("/../") != std::string::npos;
}

/// The md5 that the CDN gives for a file, without quotes; empty when the reply has none.
std::string Md5Of(const WebRequest& reply) {
    return reply.ResponseHeader("x-cos-meta-md5").value_or("");
}

/// How a download ends. Failed comes first, as a worker that throws gives the default.
enum class Saving { Failed, Saved, Damaged, DiskFull };

// With the default settings 1048576 bytes at 20480 a second give 51 seconds, while 100000 bytes
// would give 4 and are raised to the minimum of 8. A length that is zero or negative gives 0, not
// the minimum.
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
    // The flag is shared because both the timer and the wait outlive this call.
    const auto isDone = std::make_shared<bool>(false);
    UITimers::Add(static_cast<float>(interval), [isDone] { *isDone = true; });
    return Until([isDone] { return *isDone; });
}

// Tries until a listing has been read, with no limit on the attempts, so a folder that cannot be
// listed holds up those after it. `listed` is written only on success.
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
            // QueueUserWorkItem would turn a damaged listing into an empty one that looks like
            // success, so the job is run directly. The worker gets copies of the path and the tag,
            // as scripts may change MD5_TAG meanwhile.
            auto reading =
                Workers::Run([path, body = request->Data(), tag = MD5_TAG] { return ReadListing(path, body, tag); });
            co_await reading;
            listed = reading.Take();
            co_return;
        } catch (const std::exception& error) {
            Console::Failure(error, "[COSResync] cannot list '{}'", path);
        }
        // The wait stands outside the handler because co_await is not allowed inside one.
        co_await AddTimer(ERROR_WAIT_TIME);
    }
}

COSResyncUtil::Objects COSResyncUtil::ReadListing(const std::string& path, ByteView body, const std::string& md5Tag) {
    QX_HOOK_STATIC(COSResyncUtil, ReadListing, path, body, md5Tag);
    const Value listing = Json::Parse(FileUtils::GzipToString(body).value_or(""));
    Objects listed;
    // A member that is no dictionary is passed over, but a dictionary without the tag fails the
    // whole listing, which ListObjects then asks for again.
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

// When the check fails for good, `decision` keeps the caller's value. SyncFolder sets it to false
// beforehand, so a file that could not be checked is not downloaded in this pass.
Routine COSResyncUtil::NeedSaveObject(Param& param, const COSObject& entry, bool& decision) {
    QX_HOOK_ROUTINE(COSResyncUtil, NeedSaveObject, param, entry, decision);
    for (int times = 0;; ++times) {
        const auto request = NewWebRequest(Method::Head, GetURL(entry.key), REQUEST_HEAD_TIMEOUT);
        request->Send();
        co_await request;
        if (!request->ErrorText()) {
            param.contentLength = request->ContentLength();
            decision = NeedDownload(GetPath(entry.key), EXT_MD5, ConvertMd5(Md5Of(*request)));
            co_return;
        }
        // An HTTP error is an answer and ends the check at once. `times` starts at 0, so a limit
        // of 10 allows 11 requests.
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
        // Made anew for each attempt, so a save path changed during the wait applies to the next
        // one.
        const LocalFile file(GetPath(entry.key));
        if (param.contentLength > 0)
            file.CheckRoom(entry.key, param.contentLength);
        const auto request = NewWebRequest(Method::Get, GetURL(entry.key), DownloadTimeout(param.contentLength));
        // This comes after the steps that can throw for a bad setting or a full disk, so in those
        // cases the old file keeps its side file. It must also come before the download writes to
        // the temporary name.
        file.Prepare();
        request->downloadHandler = std::make_shared<DownloadHandlerFile>(file.temporary);
        request->Send();
        co_await request;

        Saving saving = Saving::Failed;
        if (request->ErrorText()) {
            Console::Error("[COSResync] cannot fetch '{}': {}", entry.key, *request->ErrorText());
            if (request->IsDiskFull())
                saving = Saving::DiskFull;
        } else {
            // A file damaged on the way must not be taken as current: without a side file a later pass fetches it.
            auto committing = QueueUserWorkItem([file, md5 = Md5Of(*request)] {
                // A full disk is caught here because QueueUserWorkItem would turn it into Failed,
                // which is retried. Other exceptions do end as Failed.
                try {
                    // Without an md5 in the reply there is nothing to compare, and the file is
                    // committed as it came.
                    if (!md5.empty() && !file.Holds(md5)) {
                        std::filesystem::remove(file.temporary);
                        return Saving::Damaged;
                    }
                    file.Commit(ConvertMd5(md5));
                    return Saving::Saved;
                } catch (const DiskFullError& error) {
                    std::filesystem::remove(file.temporary);
                    Console::Error("[COSResync] cannot save '{}': {}", file.path, error.what());
                    return Saving::DiskFull;
                }
            });
            co_await committing;
            saving = committing.Take();
            if (saving == Saving::Damaged)
                Console::Error("[COSResync] '{}' is dropped: its bytes do not have the md5 {} that the CDN gives for "
                               "them; a later pass fetches it again",
                               entry.key, Md5Of(*request));
        }
        if (DEBUG)
            Console::Info("{}", Compose("save: {0}, success: {1}, timeout: {2}", entry.key, saving == Saving::Saved,
                                        request->timeout));
        if (saving == Saving::DiskFull)
            throw DiskFullError("cannot save '{}': the disk is full", entry.key);
        // Only Failed is worth another attempt, whether the network or the worker caused it. A
        // damaged file is left to a later pass.
        if (saving != Saving::Failed || request->IsHttpError() || times >= ERROR_REPEAT_COUNT)
            co_return;
        co_await AddTimer(ERROR_WAIT_TIME);
    }
}

} // namespace qx
