/*
 * Builds the paths of shipped, patched, optional and table files, and chooses between copies where
 * there is more than one. The patch paths, the Android version code and the expansion file path
 * are worked out on first use and then kept in static members, while the others are composed on
 * each call. Scripts can replace the patch paths and must supply the optional and table folders
 * themselves. The last part publishes the class to scripts, including the readers that build on
 * these paths.
 */
#include "resources/ResUtility.h"

#include "engine/assets/ShippedContent.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/device/AndroidBridge.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FileUtils.h"
#include "resources/AppUtils.h"
#include "resources/GenObb.h"
#include "resources/ResConst.h"

namespace qx {
namespace {

// The Java side of the game, asked for the version code, the storage folder and the bytes of
// packaged assets.
const JavaClass TOOLS("com.vemo.qx.Tools");

} // namespace

// Ends in a slash, because GetStreamingAssetsPath appends the file name directly.
std::string ResUtility::StreamingAssetsPath() {
    QX_HOOK_STATIC(ResUtility, StreamingAssetsPath);
    return Compose("{0}/", ShippedContent::Location());
}

std::string ResUtility::StreamingAssetsBundlePath() {
    QX_HOOK_STATIC(ResUtility, StreamingAssetsBundlePath);
    return Compose("{0}/qx_bundles/", ShippedContent::Location());
}

// A path given by the setter comes back unchanged, so it must bring its own trailing slash: with
// "/tmp/p", GetPersistentDataPath("a.txt") would give "/tmp/pa.txt".
std::string ResUtility::PersistentDataPath() {
    QX_HOOK_STATIC(ResUtility, PersistentDataPath);
    // Only null causes a build. An empty string from the setter counts as a path and is kept.
    if (!s_PersistentDataPath)
        s_PersistentDataPath = Compose("{0}/qx_patch_{1}/", Application::DataFolder(), AppUtils::GetPlatformName());
    return *s_PersistentDataPath;
}

// Built from the data folder and not from PersistentDataPath, so moving the whole patch folder
// takes both setters.
std::string ResUtility::PersistentDataBundlePath() {
    QX_HOOK_STATIC(ResUtility, PersistentDataBundlePath);
    if (!s_PersistentDataBundlePath)
        s_PersistentDataBundlePath =
            Compose("{0}/qx_patch_{1}/qx_bundles/", Application::DataFolder(), AppUtils::GetPlatformName());
    return *s_PersistentDataBundlePath;
}

std::string ResUtility::AndroidVersionCode() {
    QX_HOOK_STATIC(ResUtility, AndroidVersionCode);
    // The empty text is stored before the Java call, so if that call throws, later calls find a
    // value and return it instead of asking again.
    if (!s_AndroidVersionCode) {
        s_AndroidVersionCode = ""; // What stays if the call fails.
        s_AndroidVersionCode = TOOLS.CallStatic("getVersionCode").ToText();
    }
    return *s_AndroidVersionCode;
}

// With version code 12 and identifier com.example.game this gives "main.12.com.example.game.obb",
// the name Android uses for a main expansion file.
std::string ResUtility::AndroidObbName() {
    QX_HOOK_STATIC(ResUtility, AndroidObbName);
    return Compose("main.{0}.{1}.obb", AndroidVersionCode(), Application::Identifier());
}

// Nothing is stored before the storage folder is known, so if that call throws, the next use asks
// again. Once built, the path is fixed for the run and is logged that one time.
std::string ResUtility::AndroidObbPath() {
    QX_HOOK_STATIC(ResUtility, AndroidObbPath);
    if (!s_AndroidObbPath) {
        const Value storage = TOOLS.CallStatic("getExternalStoragePath");
        s_AndroidObbPath = Compose("{0}/Android/obb/{1}/{2}", storage, Application::Identifier(), AndroidObbName());
        Console::Info(FixedText("Android Obb Path: {}"), *s_AndroidObbPath);
    }
    return *s_AndroidObbPath;
}

// This getter and the ones down to GetOptionalDirInStreaming return bare names, with no folder in
// front and no slash behind.
std::string ResUtility::GetBuildInfoName() {
    QX_HOOK_STATIC(ResUtility, GetBuildInfoName);
    return "qx_build_info.txt";
}

std::string ResUtility::GetConfigName() {
    QX_HOOK_STATIC(ResUtility, GetConfigName);
    return "qx_config.json";
}

std::string ResUtility::GetResConfigName() {
    QX_HOOK_STATIC(ResUtility, GetResConfigName);
    return "res_config.json";
}

// The same folder name is written out in StreamingAssetsBundlePath, PersistentDataBundlePath and
// ReadStreamingAssetsBundleFile, so all of them have to change together.
std::string ResUtility::GetBundlesDir() {
    QX_HOOK_STATIC(ResUtility, GetBundlesDir);
    return "qx_bundles";
}

std::string ResUtility::GetAssetsDir() {
    QX_HOOK_STATIC(ResUtility, GetAssetsDir);
    return "qx_assets";
}

std::string ResUtility::GetTableMD5Name() {
    QX_HOOK_STATIC(ResUtility, GetTableMD5Name);
    return "TableMD5.json";
}

std::string ResUtility::GetOptionalDirInStreaming() {
    QX_HOOK_STATIC(ResUtility, GetOptionalDirInStreaming);
    return "qx_optional";
}

std::string ResUtility::GetStreamingAssetsPath(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, GetStreamingAssetsPath, fileName);
    return StreamingAssetsPath() + fileName;
}

std::string ResUtility::GetStreamingAssetsBundlePath(const std::string& bundleName) {
    QX_HOOK_STATIC(ResUtility, GetStreamingAssetsBundlePath, bundleName);
    return StreamingAssetsBundlePath() + bundleName;
}

std::string ResUtility::GetPersistentDataPath(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, GetPersistentDataPath, fileName);
    return PersistentDataPath() + fileName;
}

std::string ResUtility::GetPersistentDataBundlePath(const std::string& bundleName) {
    QX_HOOK_STATIC(ResUtility, GetPersistentDataBundlePath, bundleName);
    return PersistentDataBundlePath() + bundleName;
}

// Null and empty both mean that no table folder has been chosen. Unlike the patch paths, this
// folder is given without a trailing slash, as the slash is added here.
ResUtility::Text ResUtility::GetPersistentDataTablePath(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, GetPersistentDataTablePath, fileName);
    if (PersistentDataTablePath.value_or("").empty())
        return std::nullopt;
    return Compose("{0}/{1}", PersistentDataTablePath, fileName);
}

// The patched copy wins by merely existing. The shipped path is returned without a check, so a
// result does not prove that the file is there.
std::string ResUtility::GetRequiresBundlePath(const std::string& bundleName) {
    QX_HOOK_STATIC(ResUtility, GetRequiresBundlePath, bundleName);
    const std::string patched = GetPersistentDataBundlePath(bundleName);
    return FileUtils::ExistsFile(patched) ? patched : GetStreamingAssetsBundlePath(bundleName);
}

// OptionalPersistentDataBundlePath has to be set before this is called, without a trailing slash.
std::string ResUtility::GetOptionalBundlePath(const std::string& bundleName) {
    QX_HOOK_STATIC(ResUtility, GetOptionalBundlePath, bundleName);
    return Compose("{0}/{1}", OptionalPersistentDataBundlePath, bundleName);
}

// The limit matches ResBundleInfo::IsOptional: type 0 takes the patched or shipped archive, type 1
// the optional folder. An optional archive has no shipped fallback.
std::string ResUtility::GetBundlePath(int type, const std::string& bundleName) {
    QX_HOOK_STATIC(ResUtility, GetBundlePath, type, bundleName);
    return type > 0 ? GetOptionalBundlePath(bundleName) : GetRequiresBundlePath(bundleName);
}

// Gives the path of the manifest's archive, not its content. For a platform named "Android" the
// file is "Android_ext" plus the bundle suffix, and a patched manifest hides the shipped one.
std::string ResUtility::GetResManifest() {
    QX_HOOK_STATIC(ResUtility, GetResManifest);
    return GetRequiresBundlePath(Compose("{0}_ext{1}", AppUtils::GetPlatformName(), ResConst::BundleSuffix));
}

bool ResUtility::CanLoadOptionalBundle(const std::string& bundleName, const Text& md5) {
    QX_HOOK_STATIC(ResUtility, CanLoadOptionalBundle, bundleName, md5);
    const std::string path = GetOptionalBundlePath(bundleName);
    // The marker is tested first, so it blocks an archive that is present. Both sides are
    // optionals: if a script sets the marker to null, a null md5 equals it and is refused as well.
    if (md5 == OptionalNotLoadMd5 || !FileUtils::ExistsFile(path))
        return false;
    const std::string sideFile = path + ".etag";
    // With a null or empty md5 the side file is not looked at. Otherwise "x.ab" needs an
    // "x.ab.etag" whose whole text equals the md5, so a difference in case or a trailing line
    // break makes it fail. The archive's own bytes are not hashed here.
    return md5.value_or("").empty() || (FileUtils::ExistsFile(sideFile) && FileUtils::ReadAllText(sideFile) == md5);
}

bool ResUtility::IsObbUsed() {
    QX_HOOK_STATIC(ResUtility, IsObbUsed);
    return GenObb::USE_OBB();
}

// Finding the path may call into Java, for the storage folder and the version code.
bool ResUtility::HasObbFile() {
    QX_HOOK_STATIC(ResUtility, HasObbFile);
    return FileUtils::ExistsFile(AndroidObbPath());
}

// Probes for one known resource: if it loads, the shipped content can be read. The resource must
// stay in the build under this name, or the answer is false for good.
bool ResUtility::IsObbReady() {
    QX_HOOK_STATIC(ResUtility, IsObbReady);
    return ShippedContent::LoadResource("link/AnimatorLink") != nullptr;
}

// The two names stand for the same file: the full path serves ShippedContent, the relative one the
// Java call, which looks inside the package's assets.
ResUtility::File ResUtility::ReadAndroidAsset(const std::string& relativeName, const std::string& fullPath) {
    QX_HOOK_STATIC(ResUtility, ReadAndroidAsset, relativeName, fullPath);
    if (IsObbUsed() || Application::IsEditor())
        return ShippedContent::Read(fullPath);
    const Value bytes = TOOLS.CallStatic("getBytesInAssets", {relativeName});
    // A null from Java becomes the null that the readers give for a missing file.
    return bytes.IsNull() ? File() : ToBytes(bytes.AsText());
}

// The quoted names are the ones scripts use, so renaming a C++ member must leave them alone. A
// property with a single function has no setter here. The private path and read helpers are not
// listed and are reached only through the public methods.
QX_CLASS(ResUtility, "qx.ResUtility") {
    c.Field<&ResUtility::OptionalNotLoadMd5>("OptionalNotLoadMd5");
    c.Property<&ResUtility::StreamingAssetsPath>("StreamingAssetsPath");
    c.Property<&ResUtility::StreamingAssetsBundlePath>("StreamingAssetsBundlePath");
    c.Property<&ResUtility::PersistentDataPath, &ResUtility::SetPersistentDataPath>("PersistentDataPath");
    c.Property<&ResUtility::PersistentDataBundlePath, &ResUtility::SetPersistentDataBundlePath>(
        "PersistentDataBundlePath");
    c.Field<&ResUtility::PersistentDataTablePath>("PersistentDataTablePath");
    c.Field<&ResUtility::OptionalPersistentDataPath>("OptionalPersistentDataPath");
    c.Field<&ResUtility::OptionalPersistentDataBundlePath>("OptionalPersistentDataBundlePath");
    c.Property<&ResUtility::AndroidVersionCode>("AndroidVersionCode");
    c.Property<&ResUtility::AndroidObbName>("AndroidObbName");
    c.Property<&ResUtility::AndroidObbPath>("AndroidObbPath");
    c.Static<&ResUtility::GetBuildInfoName>("GetBuildInfoName");
    c.Static<&ResUtility::GetConfigName>("GetConfigName");
    c.Static<&ResUtility::GetResConfigName>("GetResConfigName");
    c.Static<&ResUtility::GetBundlesDir>("GetBundlesDir");
    c.Static<&ResUtility::GetAssetsDir>("GetAssetsDir");
    c.Static<&ResUtility::GetTableMD5Name>("GetTableMD5Name");
    c.Static<&ResUtility::GetOptionalDirInStreaming>("GetOptionalDirInStreaming");
    c.Static<&ResUtility::GetStreamingAssetsPath>("GetStreamingAssetsPath");
    c.Static<&ResUtility::GetStreamingAssetsBundlePath>("GetStreamingAssetsBundlePath");
    c.Static<&ResUtility::GetPersistentDataPath>("GetPersistentDataPath");
    c.Static<&ResUtility::GetPersistentDataBundlePath>("GetPersistentDataBundlePath");
    c.Static<&ResUtility::GetPersistentDataTablePath>("GetPersistentDataTablePath");
    c.Static<&ResUtility::GetBundlePath>("GetBundlePath");
    c.Static<&ResUtility::GetResManifest>("GetResManifest");
    c.Static<&ResUtility::CanLoadOptionalBundle>("CanLoadOptionalBundle");
    c.Static<&ResUtility::IsObbUsed>("IsObbUsed");
    c.Static<&ResUtility::HasObbFile>("HasObbFile");
    c.Static<&ResUtility::IsObbReady>("IsObbReady");
    // The readers from here on are defined in ResUtilityReaders.cpp.
    c.Static<&ResUtility::ReadPersistentDataOrStreamingAssetsFile>("ReadPersistentDataOrStreamingAssetsFile");
    c.Static<&ResUtility::ReadPersistentDataOrStreamingAssetsString>("ReadPersistentDataOrStreamingAssetsString");
    c.Static<&ResUtility::ReadPersistentDataOrStreamingAssetsJson>("ReadPersistentDataOrStreamingAssetsJson");
    c.Static<&ResUtility::ReadStreamingAssetsFile>("ReadStreamingAssetsFile");
    c.Static<&ResUtility::ReadStreamingAssetsString>("ReadStreamingAssetsString");
    c.Static<&ResUtility::ReadStreamingAssetsJson>("ReadStreamingAssetsJson");
    c.Static<&ResUtility::ReadPersistentDataFile>("ReadPersistentDataFile");
    c.Static<&ResUtility::ReadPersistentDataString>("ReadPersistentDataString");
    c.Static<&ResUtility::ReadPersistentDataJson>("ReadPersistentDataJson");
    c.Static<&ResUtility::ReadPersistentDataOrStreamingAssetsBundleFile>(
        "ReadPersistentDataOrStreamingAssetsBundleFile");
    c.Static<&ResUtility::ReadPersistentDataOrStreamingAssetsBundleString>(
        "ReadPersistentDataOrStreamingAssetsBundleString");
    c.Static<&ResUtility::ReadPersistentDataOrStreamingAssetsBundleJson>(
        "ReadPersistentDataOrStreamingAssetsBundleJson");
    c.Static<&ResUtility::ReadStreamingAssetsBundleFile>("ReadStreamingAssetsBundleFile");
    c.Static<&ResUtility::ReadStreamingAssetsBundleString>("ReadStreamingAssetsBundleString");
    c.Static<&ResUtility::ReadStreamingAssetsBundleJson>("ReadStreamingAssetsBundleJson");
    c.Static<&ResUtility::ReadPersistentDataBundleFile>("ReadPersistentDataBundleFile");
    c.Static<&ResUtility::ReadPersistentDataBundleString>("ReadPersistentDataBundleString");
    c.Static<&ResUtility::ReadPersistentDataBundleJson>("ReadPersistentDataBundleJson");
    // Table files have no JSON reader, only bytes and text.
    c.Static<&ResUtility::ReadPersistentTableFile>("ReadPersistentTableFile");
    c.Static<&ResUtility::ReadPersistentTableString>("ReadPersistentTableString");
}

} // namespace qx
