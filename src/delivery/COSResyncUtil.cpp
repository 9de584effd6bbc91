/*
 * Runs the resync loop: it goes through the configured folders, works out which listed files
 * differ from the local ones, and fetches those one by one. DoStart repeats the passes and
 * SyncFolder handles one folder, awaiting the request routines for the listing, the check and the
 * download. Filtering and sorting run on workers, which receive the lists by move and give them
 * back as results. Scripts set the configuration, exclusions and priorities through static state,
 * so SetConfig has to come before StartAsync. The end of the file binds all this to the script
 * class.
 */
#include "delivery/COSResyncUtil.h"

#include "delivery/URLEncodeUtils.h"
#include "engine/core/Files.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FileUtils.h"
#include "startup/StartUp.h"

#include <re2/re2.h>

namespace qx {

void COSResyncUtil::SetConfig(const std::optional<std::string>& savePath, const LuaTable& pathList) {
    QX_HOOK_STATIC(COSResyncUtil, SetConfig, savePath, pathList);
    if (!pathList)
        throw ArgumentError("'pathList' must not be null");
    s_SavePath = savePath;
    std::vector<std::string>& folders = s_DirPaths.emplace();
    // Lua lists start at 1, and reading stops at the first position without a value: {"a", nil,
    // "c"} gives only "a". A number is refused, not turned into text.
    for (int position = 1; const LuaRef folder = pathList.Get(position); ++position) {
        if (folder.Kind() != LUA_TSTRING)
            throw ArgumentError("folder {} of the list is no string", position);
        folders.push_back(folder.As<std::string>());
    }
}

void COSResyncUtil::ClearDoNotDownloadNames() {
    QX_HOOK_STATIC(COSResyncUtil, ClearDoNotDownloadNames);
    if (_doNotDownloadNames)
        _doNotDownloadNames->clear();
}

// The filter compares these names with whole keys, so "maps/a.bin" excludes that file while
// "a.bin" alone matches nothing. The filter takes its copy once a folder has been listed, so a
// name added later does not stop that folder's pending downloads.
void COSResyncUtil::AddDoNotDownloadName(const std::string& name) {
    QX_HOOK_STATIC(COSResyncUtil, AddDoNotDownloadName, name);
    (_doNotDownloadNames ? *_doNotDownloadNames : _doNotDownloadNames.emplace()).insert(name);
}

bool COSResyncUtil::CanDownload(const std::string& name) {
    QX_HOOK_STATIC(COSResyncUtil, CanDownload, name);
    return !_doNotDownloadNames || !_doNotDownloadNames->contains(name);
}

// Only queues the pattern; a worker takes it out in SortObjects, hence the synchronized queue. As
// ApplyPriorities also runs after each file, a pattern added in the middle of a folder reorders
// what is left of it.
void COSResyncUtil::AddPriority(const std::string& pattern, int priority) {
    QX_HOOK_STATIC(COSResyncUtil, AddPriority, pattern, priority);
    _priortys.Enqueue({pattern, priority});
}

std::string COSResyncUtil::ConvertMd5(const std::string& md5) {
    QX_HOOK_STATIC(COSResyncUtil, ConvertMd5, md5);
    return '"' + md5 + '"';
}

std::string COSResyncUtil::ConvertPath(const std::string& path, const std::string& name) {
    QX_HOOK_STATIC(COSResyncUtil, ConvertPath, path, name);
    return path + '/' + name;
}

std::string COSResyncUtil::GetURL(const std::string& key) {
    QX_HOOK_STATIC(COSResyncUtil, GetURL, key);
    return ConvertPath(URL.Require(), URLEncodeUtils::EncodePathOfURL(key));
}

std::string COSResyncUtil::GetPath(const std::string& key) {
    QX_HOOK_STATIC(COSResyncUtil, GetPath, key);
    return ConvertPath(Required(s_SavePath, "savePath"), key);
}

void COSResyncUtil::StartAsync() {
    QX_HOOK_STATIC(COSResyncUtil, StartAsync);
    // A second start and a missing configuration end with the same message. Nothing in this class
    // clears _isStart, so the loop is started once at most.
    if (_isStart || !s_DirPaths || !s_SavePath)
        return Console::Error(FixedText("S3ResyncUtil.Start() error."));
    _isStart = true;
    StartUp::Instance->StartRoutine(DoStart());
}

Routine COSResyncUtil::DoStart() {
    QX_HOOK_ROUTINE(COSResyncUtil, DoStart);
    for (;;) {
        // A copy, because SetConfig may replace the list while a folder is being awaited, and that
        // would invalidate the iteration.
        const std::vector<std::string> folders = Required(s_DirPaths, "pathList");
        for (const std::string& folder : folders) {
            try {
                co_await SyncFolder(folder);
            } catch (const DiskFullError& error) {
                // Each further file would fail in the same way: what is there stays, and the next pass tries again.
                Console::Error("[COSResync] {}: this pass ends here, and the next begins in {} seconds", error.what(),
                               REPEAT_WAIT_TIME);
                // Leaves only the loop over the folders; the wait and the next pass still follow.
                break;
            } catch (const std::exception& error) {
                Console::Exception(error);
            }
        }
        co_await Seconds(static_cast<float>(REPEAT_WAIT_TIME));
    }
}

Routine COSResyncUtil::SyncFolder(std::string folder) {
    QX_HOOK_ROUTINE(COSResyncUtil, SyncFolder, folder);
    Objects listed;
    co_await ListObjects(folder, listed);
    // Counted now, since the list is moved into the worker below.
    const std::size_t listedCount = listed.size();
    Console::Info(FixedText("[COSResync] list check start, count: {}"), listedCount);

    // The settings are copied here, before the worker starts, so that it does not read them while
    // a script changes them.
    Filter filter{Required(s_SavePath, "savePath"), EXT_MD5, _doNotDownloadNames.value_or(Names())};
    // If filtering throws, the job gives an empty list and the folder's files wait for the next
    // pass.
    auto filtering = QueueUserWorkItem([listed = std::move(listed), filter = std::move(filter)]() mutable {
        return FilterDownloadList(std::move(listed), filter);
    });
    co_await filtering;
    Objects pending = filtering.Take();
    Console::Info(FixedText("[COSResync] objects download, count: {}"), pending.size());
    // With 5 of 20 files pending the share is 0.25; an empty listing gives 0 instead of dividing
    // by zero.
    const float share = listedCount == 0 ? 0 : static_cast<float>(pending.size()) / static_cast<float>(listedCount);
    // The function is copied first, so it survives a callback that assigns a new onCheckFinish.
    if (const auto report = onCheckFinish)
        Console::Guard([&] { report(share); });

    co_await ApplyPriorities(pending);
    // Reset runs between files, so that the length of one file cannot set the time-out or the room
    // check of the next.
    for (Param param; !pending.empty(); param.Reset()) {
        // The entry is moved into this routine's frame and off the list before anything is
        // awaited, because the routines below keep references to it.
        const COSObject entry = std::move(pending.back());
        pending.pop_back();
        bool isNeeded = false, hasFailed = false;
        try {
            co_await NeedSaveObject(param, entry, isNeeded);
            if (isNeeded)
                co_await SaveObject(param, entry);
        } catch (const DiskFullError&) {
            // A full disk must get past the broader handler below, as DoStart ends the pass on it.
            // Other failures cost only this file.
            throw;
        } catch (const std::exception& error) {
            Console::Exception(error);
            hasFailed = true;
        }
        // The flag carries the failure out of the handler, where co_await is not allowed. The
        // pause keeps a run of files that fail at once from taking up a single frame.
        if (hasFailed)
            co_await NextFrame();
        co_await ApplyPriorities(pending);
    }
}

COSResyncUtil::Objects COSResyncUtil::FilterDownloadList(Objects listed, const Filter& filter) {
    QX_HOOK_STATIC(COSResyncUtil, FilterDownloadList, listed, filter);
    // Once the workers are stopping, the first test drops every remaining entry without touching
    // the disk, so the job ends quickly. The cheap look at the names also comes before the file
    // checks.
    std::erase_if(listed, [&filter](const COSObject& entry) {
        return Workers::IsStopping() || filter.doNotDownloadNames.contains(entry.key) ||
               !NeedDownload(ConvertPath(filter.savePath, entry.key), filter.sideEnding, entry.eTag);
    });
    return listed;
}

// Compares the side file's text with `eTag` exactly, quotes included; the file's own bytes are not
// hashed. A side file that cannot be read gives null, which differs from any text, so the file
// counts as out of date.
bool COSResyncUtil::NeedDownload(const std::string& path, const std::string& sideEnding, const std::string& eTag) {
    QX_HOOK_STATIC(COSResyncUtil, NeedDownload, path, sideEnding, eTag);
    return !Files::Exists(path) || !Files::Exists(path + sideEnding) || ReadAllText(path + sideEnding) != eTag;
}

std::optional<std::string> COSResyncUtil::ReadAllText(const std::string& path) {
    QX_HOOK_STATIC(COSResyncUtil, ReadAllText, path);
    return FileUtils::ReadAllText(path);
}

Routine COSResyncUtil::ApplyPriorities(Objects& pending) {
    QX_HOOK_ROUTINE(COSResyncUtil, ApplyPriorities, pending);
    if (_priortys.Count() == 0)
        co_return;
    // `pending` is empty while the worker has the list, so nothing may use it before the result is
    // taken back.
    auto sorting =
        QueueUserWorkItem([objects = std::move(pending)]() mutable { return SortObjects(std::move(objects)); });
    co_await sorting;
    pending = sorting.Take();
}

// Empties the queue, applying each pattern to the list as it stands. Priorities stay on the
// entries and add up: a key matched by patterns of 5 and -2, even in separate calls, ends at 3.
COSResyncUtil::Objects COSResyncUtil::SortObjects(Objects pending) {
    QX_HOOK_STATIC(COSResyncUtil, SortObjects, pending);
    bool hasMatched = false;
    while (_priortys.Count() > 0) {
        const auto [pattern, priority] = _priortys.Dequeue();
        // Quiet keeps RE2 from logging a bad pattern itself, as it is reported here; the other
        // patterns still apply.
        const RE2 expression(pattern, RE2::Quiet);
        if (!expression.ok()) {
            Console::Error("[COSResync] the pattern '{}' is dropped: {}", pattern, expression.error());
            continue;
        }
        for (COSObject& entry : pending)
            if (RE2::PartialMatch(entry.key, expression)) {
                // The sum is taken in 64 bits because two ints can overflow: 2147483647 plus 10
                // stays at 2147483647.
                const std::int64_t sum = std::int64_t{entry.priority} + priority;
                entry.priority = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
                hasMatched = true;
            }
    }
    if (hasMatched)
        std::ranges::sort(pending, SortObjectsFunc);
    return pending;
}

// Swapping only the keys between the two sides reverses their order alone. "a" and "b" with
// priority 0 and "c" with 5 are sorted as b, a, c and so taken as c, a, b.
bool COSResyncUtil::SortObjectsFunc(const COSObject& a, const COSObject& b) {
    QX_HOOK_STATIC(COSResyncUtil, SortObjectsFunc, a, b);
    // The list is taken from its end: the highest priority first, and within one the keys in ascending order.
    return std::tie(a.priority, b.key) < std::tie(b.priority, a.key);
}

QX_CLASS(COSResyncUtil, "qx.COSResyncUtil") {
    using Util = COSResyncUtil;
    using NameList = std::optional<std::vector<std::string>>;
    c.New<>();
    c.Field<&Util::EXT_MD5>("EXT_MD5");
    c.Field<&Util::EXT_TMP>("EXT_TMP");
    c.Field<&Util::OPTIONAL_INFO_PATH>("OPTIONAL_INFO_PATH");
    c.Field<&Util::ERROR_REPEAT_COUNT>("ERROR_REPEAT_COUNT");
    c.Field<&Util::ERROR_WAIT_TIME>("ERROR_WAIT_TIME");
    c.Field<&Util::DOWNLOAD_WAIT_TIME>("DOWNLOAD_WAIT_TIME");
    c.Field<&Util::REPEAT_WAIT_TIME>("REPEAT_WAIT_TIME");
    c.Field<&Util::REQUEST_MIN_DOWNLOAD_SPEED>("REQUEST_MIN_DOWNLOAD_SPEED");
    c.Field<&Util::REQUEST_MIN_TIMEOUT>("REQUEST_MIN_TIMEOUT");
    c.Field<&Util::REQUEST_HEAD_TIMEOUT>("REQUEST_HEAD_TIMEOUT");
    c.Field<&Util::LIST_REQUEST_TIMEOUT>("LIST_REQUEST_TIMEOUT");
    BuildSetting::Bind<&Util::URL>(c, "URL");
    c.Field<&Util::TIMER_REPEAT>("TIMER_REPEAT");
    c.Field<&Util::MD5_TAG>("MD5_TAG");
    c.Field<&Util::DEBUG>("DEBUG");
    c.Field<&Util::onCheckFinish>("onCheckFinish");
    // Scripts see the set as a list and get a copy, so a change counts only when the list is
    // assigned back. Assigning {"b", "a", "a"} reads back as {"a", "b"}, and null stays distinct
    // from an empty list.
    c.Property(
        "_doNotDownloadNames",
        [] {
            const auto& names = Util::_doNotDownloadNames;
            return names ? NameList(std::in_place, names->begin(), names->end()) : std::nullopt;
        },
        [](const NameList& names) {
            Util::_doNotDownloadNames = names ? std::optional(Util::Names(names->begin(), names->end())) : std::nullopt;
        });
    c.Static<&Util::SetConfig>("SetConfig");
    c.Static<&Util::ClearDoNotDownloadNames>("ClearDoNotDownloadNames");
    c.Static<&Util::AddDoNotDownloadName>("AddDoNotDownloadName");
    c.Static<&Util::CanDownload>("CanDownload");
    c.Static<&Util::StartAsync>("StartAsync");
    c.Static<&Util::AddPriority>("AddPriority");
    // To scripts a routine is a function for Routine.Start. This one, too, runs once: two would share their files.
    c.Static("DoStart", [] { return std::function<void()>(Util::StartAsync); });
    c.Static<&Util::ConvertMd5>("ConvertMd5");
    c.Static<&Util::ConvertPath>("ConvertPath");
}

} // namespace qx
