#pragma once

#include "delivery/BuildSetting.h"
#include "delivery/COSObject.h"
#include "engine/core/Console.h"
#include "engine/core/Workers.h"
#include "engine/scene/Routine.h"
#include "engine/script/LuaRef.h"
#include "framework/SynchronizedQueue.h"

#include <set>

namespace qx {

/// Keeps local copies of the CDN's optional folders up to date, endlessly and one file at a time. Beside each file a
/// side file holds its md5 in double quotes; it is gone while the file is being replaced, so it never vouches for other
/// bytes. A file's key is "<folder>/<name>".
class COSResyncUtil final : public Object {
public:
    // Settings, each read when it is needed. Times are in seconds.
    static inline std::string EXT_MD5 = ".etag";
    static inline std::string EXT_TMP = ".tmp";
    static inline std::string OPTIONAL_INFO_PATH = "optional_info.json";
    static inline int ERROR_REPEAT_COUNT = 10; ///< Retries of a HEAD or a download after a network failure.
    static inline int ERROR_WAIT_TIME = 5;
    static inline int DOWNLOAD_WAIT_TIME = 1;             ///< For the scripts' own use.
    static inline int REPEAT_WAIT_TIME = 60;              ///< Between passes.
    static inline int REQUEST_MIN_DOWNLOAD_SPEED = 20480; ///< Bytes a second; it sets a download's time-out.
    static inline int REQUEST_MIN_TIMEOUT = 8;
    static inline int REQUEST_HEAD_TIMEOUT = 8;
    static inline int LIST_REQUEST_TIMEOUT = 15;
    static inline BuildSetting URL{"cdnUrl"};
    static inline int TIMER_REPEAT = 1; ///< A retry timer fires once, whatever this says.
    static inline std::string MD5_TAG = "m";
    static inline bool DEBUG = true; ///< Logs the outcome of every download.

    /// Once for each folder and pass, with the share of its files that may be out of date.
    static inline std::function<void(float share)> onCheckFinish;

    /// The new folders count from the next pass on, the new root at once.
    static void SetConfig(const std::optional<std::string>& savePath, const LuaTable& pathList);

    static void ClearDoNotDownloadNames();
    static void AddDoNotDownloadName(const std::string& name);
    static bool CanDownload(const std::string& name);

    /// Adds to the priority of the pending keys in which the RE2 pattern is found. It acts once, on one folder.
    static void AddPriority(const std::string& pattern, int priority);

    /// Once, after SetConfig.
    static void StartAsync();
    static Routine DoStart();

    static std::string ConvertMd5(const std::string& md5);
    static std::string ConvertPath(const std::string& path, const std::string& name);
    static std::string GetURL(const std::string& key);

private:
    friend struct Description<COSResyncUtil>;
    using Objects = std::vector<COSObject>;
    using Names = std::set<std::string>;

    struct PatternObject {
        std::string pattern;
        int priority;
    };

    /// What the HEAD check tells the download.
    struct Param {
        int contentLength = 0;
        void Reset() { contentLength = 0; }
    };

    /// The filtering worker's own copy of what scripts can change.
    struct Filter {
        std::string savePath, sideEnding;
        Names doNotDownloadNames;
    };

    static Routine SyncFolder(std::string folder);
    static Routine ApplyPriorities(Objects& pending);
    static std::string GetPath(const std::string& key);

    // On workers. NeedDownload serves the HEAD check too.
    static Objects FilterDownloadList(Objects listed, const Filter& filter);
    static bool NeedDownload(const std::string& path, const std::string& sideEnding, const std::string& eTag);
    static std::optional<std::string> ReadAllText(const std::string& path);
    static Objects SortObjects(Objects pending);
    static bool SortObjectsFunc(const COSObject& a, const COSObject& b);

    /// A failure of `action` is logged, and the job then gives an empty result.
    template <class Action, class Result = std::invoke_result_t<Action&>>
    static Job<Result> QueueUserWorkItem(Action action) {
        return Workers::Run([action = std::move(action)]() mutable {
            try {
                return action();
            } catch (const std::exception& error) {
                Console::Exception(error);
                return Result();
            }
        });
    }

    // The requests, in COSResyncRequests.cpp. The routines' references lead into the routine that awaits them.
    static Routine ListObjects(std::string path, Objects& listed);
    static Objects ReadListing(const std::string& path, ByteView body, const std::string& md5Tag);
    static Routine NeedSaveObject(Param& param, const COSObject& entry, bool& decision);
    static Routine SaveObject(const Param& param, const COSObject& entry);
    static Wait AddTimer(int interval);

    static inline std::optional<std::string> s_SavePath;
    static inline std::optional<std::vector<std::string>> s_DirPaths;
    static inline bool _isStart = false;
    static inline std::optional<Names> _doNotDownloadNames;
    static inline SynchronizedQueue<PatternObject> _priortys;
};

} // namespace qx
