#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Value.h"

#include <optional>

namespace qx {

/// Where the game's content lies, and the readers of its plain files.
///
/// "StreamingAssets" is the shipped content, "PersistentData" the patch folder that holds newer copies of it, and
/// "Bundle" the archive folder inside either. The scripts choose the optional folder and the table folder.
class ResUtility {
public:
    using Text = std::optional<std::string>;
    using File = std::optional<Bytes>;

    /// An optional archive with this md5 is never loaded.
    static inline Text OptionalNotLoadMd5 = "-";

    static std::string StreamingAssetsPath();
    static std::string StreamingAssetsBundlePath();

    /// Setting null brings the built path back. The two are independent.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(Text path) { s_PersistentDataPath = std::move(path); }
    static std::string PersistentDataBundlePath();
    static void SetPersistentDataBundlePath(Text path) { s_PersistentDataBundlePath = std::move(path); }

    static inline Text PersistentDataTablePath;
    static inline Text OptionalPersistentDataPath;
    static inline Text OptionalPersistentDataBundlePath;

    static std::string AndroidVersionCode();
    static std::string AndroidObbName();
    static std::string AndroidObbPath();

    static std::string GetBuildInfoName();
    static std::string GetConfigName();
    static std::string GetResConfigName();
    static std::string GetBundlesDir();
    static std::string GetAssetsDir();
    static std::string GetTableMD5Name();
    static std::string GetOptionalDirInStreaming();

    static std::string GetStreamingAssetsPath(const std::string& fileName);
    static std::string GetStreamingAssetsBundlePath(const std::string& bundleName);
    static std::string GetPersistentDataPath(const std::string& fileName);
    static std::string GetPersistentDataBundlePath(const std::string& bundleName);
    static Text GetPersistentDataTablePath(const std::string& fileName);

    /// A required archive (type 0 or less) from the patch folder when it is there, else shipped; an optional one from
    /// the optional folder.
    static std::string GetBundlePath(int type, const std::string& bundleName);
    static std::string GetResManifest();

    /// The archive is there and, unless `md5` is empty, its ".etag" side file holds exactly that text.
    static bool CanLoadOptionalBundle(const std::string& bundleName, const Text& md5);

    static bool IsObbUsed();
    static bool HasObbFile();
    static bool IsObbReady();

    // The readers give null for a missing file, and the JSON readers for text that does not parse too.

    static File ReadPersistentDataOrStreamingAssetsFile(const std::string& fileName);
    static Text ReadPersistentDataOrStreamingAssetsString(const std::string& fileName);
    static Value ReadPersistentDataOrStreamingAssetsJson(const std::string& fileName);

    static File ReadStreamingAssetsFile(const std::string& fileName);
    static Text ReadStreamingAssetsString(const std::string& fileName);
    static Value ReadStreamingAssetsJson(const std::string& fileName);

    static File ReadPersistentDataFile(const std::string& fileName);
    static Text ReadPersistentDataString(const std::string& fileName);
    /// Not decoded: the file's text written as one JSON string.
    static Text ReadPersistentDataJson(const std::string& fileName);

    static File ReadPersistentDataOrStreamingAssetsBundleFile(const std::string& fileName);
    static Text ReadPersistentDataOrStreamingAssetsBundleString(const std::string& fileName);
    static Value ReadPersistentDataOrStreamingAssetsBundleJson(const std::string& fileName);

    static File ReadStreamingAssetsBundleFile(const std::string& fileName);
    static Text ReadStreamingAssetsBundleString(const std::string& fileName);
    static Value ReadStreamingAssetsBundleJson(const std::string& fileName);

    static File ReadPersistentDataBundleFile(const std::string& fileName);
    static Text ReadPersistentDataBundleString(const std::string& fileName);
    /// Not decoded: the file's text written as one JSON string.
    static Text ReadPersistentDataBundleJson(const std::string& fileName);

    static File ReadPersistentTableFile(const std::string& fileName);
    static Text ReadPersistentTableString(const std::string& fileName);

private:
    static std::string GetRequiresBundlePath(const std::string& bundleName);
    static std::string GetOptionalBundlePath(const std::string& bundleName);
    static File ReadShipped(const std::string& relativeName, const std::string& fullPath);
    static File ReadAndroidAsset(const std::string& relativeName, const std::string& fullPath);

    static inline Text s_PersistentDataPath, s_PersistentDataBundlePath;
    static inline Text s_AndroidVersionCode, s_AndroidObbPath;
};

} // namespace qx
