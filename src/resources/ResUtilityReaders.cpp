/*
 * Reads plain files from the patch folder, the shipped content or the table folder, in layers: a
 * file reader fetches bytes, a string reader decodes them, and a JSON reader works on that text.
 * Null passes up through the layers as the sign of a missing file. The combined readers try the
 * patch folder first and then the shipped content. Apart from shipped files on Android, the bytes
 * come from the current resource manager, which must therefore exist before the first read.
 */
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/script/HotFix.h"
#include "framework/ManagerFacade.h"
#include "resources/IResManager.h"
#include "resources/ResConst.h"
#include "resources/ResUtility.h"

namespace qx {
namespace {

using File = ResUtility::File;
using Text = ResUtility::Text;

// Writes the text as a JSON string literal and does not parse it: the two characters 12 become
// four, with the quotes. Null stays null and does not become an empty literal.
Text Quoted(const Text& text) {
    return text ? Json::Write(*text, Json::Escape::AsciiLower) : Text();
}

// The choice is made anew for each file, so one run can mix patched and shipped files.
File PatchedOrShipped(const std::string& fileName, File (*readPatched)(const std::string&),
                      File (*readShipped)(const std::string&)) {
    // With IsLoadStreamingOnly set, the patch folder is not even tried. GetBundlePath does not
    // look at this switch.
    File patched = ResConst::IsLoadStreamingOnly ? File() : readPatched(fileName);
    // The test is for null and not for length, so a patched copy of zero bytes still hides the
    // shipped one.
    return patched ? std::move(patched) : readShipped(fileName);
}

} // namespace

// Files packed inside an Android package have no ordinary path to open, so that platform takes its
// own route and needs the relative name too. Elsewhere the full path is enough.
File ResUtility::ReadShipped(const std::string& relativeName, const std::string& fullPath) {
    return Application::Platform() == RuntimePlatform::Android ? ReadAndroidAsset(relativeName, fullPath)
                                                               : ManagerFacade::ResManager().LoadBytes(fullPath);
}

File ResUtility::ReadPersistentDataOrStreamingAssetsFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsFile, fileName);
    return PatchedOrShipped(fileName, ReadPersistentDataFile, ReadStreamingAssetsFile);
}

Text ResUtility::ReadPersistentDataOrStreamingAssetsString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsString, fileName);
    return IResManager::DecodeText(ReadPersistentDataOrStreamingAssetsFile(fileName));
}

Value ResUtility::ReadPersistentDataOrStreamingAssetsJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsJson, fileName);
    return IResManager::ParseJson(ReadPersistentDataOrStreamingAssetsString(fileName), fileName);
}

// The relative name is the file name itself, since these files lie directly under the shipped
// root.
File ResUtility::ReadStreamingAssetsFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsFile, fileName);
    return ReadShipped(fileName, GetStreamingAssetsPath(fileName));
}

Text ResUtility::ReadStreamingAssetsString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsString, fileName);
    return IResManager::DecodeText(ReadStreamingAssetsFile(fileName));
}

Value ResUtility::ReadStreamingAssetsJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsJson, fileName);
    return IResManager::ParseJson(ReadStreamingAssetsString(fileName), fileName);
}

// The patch folder is an ordinary directory on Android too, so this goes straight to the resource
// manager and not through ReadShipped.
File ResUtility::ReadPersistentDataFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataFile, fileName);
    return ManagerFacade::ResManager().LoadBytes(GetPersistentDataPath(fileName));
}

Text ResUtility::ReadPersistentDataString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataString, fileName);
    return IResManager::DecodeText(ReadPersistentDataFile(fileName));
}

// Differs from the JSON readers that return a Value: a patched file holding an object comes back
// as one quoted string, and the caller has to decode it twice to reach the object.
Text ResUtility::ReadPersistentDataJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataJson, fileName);
    return Quoted(ReadPersistentDataString(fileName));
}

// Falls back when the patched read gives null, whereas GetRequiresBundlePath decides by whether
// the file exists.
File ResUtility::ReadPersistentDataOrStreamingAssetsBundleFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsBundleFile, fileName);
    return PatchedOrShipped(fileName, ReadPersistentDataBundleFile, ReadStreamingAssetsBundleFile);
}

Text ResUtility::ReadPersistentDataOrStreamingAssetsBundleString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsBundleString, fileName);
    return IResManager::DecodeText(ReadPersistentDataOrStreamingAssetsBundleFile(fileName));
}

Value ResUtility::ReadPersistentDataOrStreamingAssetsBundleJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsBundleJson, fileName);
    return IResManager::ParseJson(ReadPersistentDataOrStreamingAssetsBundleString(fileName), fileName);
}

File ResUtility::ReadStreamingAssetsBundleFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsBundleFile, fileName);
    // Both arguments must lead to the same file: for "x.ab" the relative name is
    // "qx_bundles/x.ab", and the full path is the shipped root followed by exactly that.
    return ReadShipped("qx_bundles/" + fileName, GetStreamingAssetsBundlePath(fileName));
}

Text ResUtility::ReadStreamingAssetsBundleString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsBundleString, fileName);
    return IResManager::DecodeText(ReadStreamingAssetsBundleFile(fileName));
}

Value ResUtility::ReadStreamingAssetsBundleJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsBundleJson, fileName);
    return IResManager::ParseJson(ReadStreamingAssetsBundleString(fileName), fileName);
}

File ResUtility::ReadPersistentDataBundleFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataBundleFile, fileName);
    return ManagerFacade::ResManager().LoadBytes(GetPersistentDataBundlePath(fileName));
}

Text ResUtility::ReadPersistentDataBundleString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataBundleString, fileName);
    return IResManager::DecodeText(ReadPersistentDataBundleFile(fileName));
}

// Returns quoted text, as ReadPersistentDataJson does, and not a parsed value.
Text ResUtility::ReadPersistentDataBundleJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataBundleJson, fileName);
    return Quoted(ReadPersistentDataBundleString(fileName));
}

// Without a table folder there is no path, so the result is null and no load is tried. A table
// missing from the folder is not looked for in the shipped content.
File ResUtility::ReadPersistentTableFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentTableFile, fileName);
    const Text path = GetPersistentDataTablePath(fileName);
    return path ? ManagerFacade::ResManager().LoadBytes(*path) : File();
}

Text ResUtility::ReadPersistentTableString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentTableString, fileName);
    return IResManager::DecodeText(ReadPersistentTableFile(fileName));
}

} // namespace qx
