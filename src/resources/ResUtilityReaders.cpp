#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Unicode.h"
#include "engine/script/HotFix.h"
#include "framework/ManagerFacade.h"
#include "resources/IResManager.h"
#include "resources/ResConst.h"
#include "resources/ResUtility.h"

namespace qx {
namespace {

using File = ResUtility::File;
using Text = ResUtility::Text;

Text Decoded(const File& bytes) {
    return bytes ? Unicode::DecodeUtf8(*bytes) : Text();
}

/// Null, with a warning that names the file, for text that is no JSON.
Value Parsed(const Text& text, const std::string& fileName) {
    if (!text || text->empty())
        return {};
    std::optional<Value> value = Json::TryParse(*text);
    if (!value)
        Console::Warning("{} holds no valid JSON, so it is read as nil", fileName);
    return std::move(value).value_or(Value());
}

Text Quoted(const Text& text) {
    return text ? Json::Write(*text, Json::Escape::AsciiLower) : Text();
}

File PatchedOrShipped(const std::string& fileName, File (*readPatched)(const std::string&),
                      File (*readShipped)(const std::string&)) {
    File patched = ResConst::IsLoadStreamingOnly ? File() : readPatched(fileName);
    return patched ? std::move(patched) : readShipped(fileName);
}

} // namespace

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
    return Decoded(ReadPersistentDataOrStreamingAssetsFile(fileName));
}

Value ResUtility::ReadPersistentDataOrStreamingAssetsJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsJson, fileName);
    return Parsed(ReadPersistentDataOrStreamingAssetsString(fileName), fileName);
}

File ResUtility::ReadStreamingAssetsFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsFile, fileName);
    return ReadShipped(fileName, GetStreamingAssetsPath(fileName));
}

Text ResUtility::ReadStreamingAssetsString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsString, fileName);
    return Decoded(ReadStreamingAssetsFile(fileName));
}

Value ResUtility::ReadStreamingAssetsJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsJson, fileName);
    return Parsed(ReadStreamingAssetsString(fileName), fileName);
}

File ResUtility::ReadPersistentDataFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataFile, fileName);
    return ManagerFacade::ResManager().LoadBytes(GetPersistentDataPath(fileName));
}

Text ResUtility::ReadPersistentDataString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataString, fileName);
    return Decoded(ReadPersistentDataFile(fileName));
}

Text ResUtility::ReadPersistentDataJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataJson, fileName);
    return Quoted(ReadPersistentDataString(fileName));
}

File ResUtility::ReadPersistentDataOrStreamingAssetsBundleFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsBundleFile, fileName);
    return PatchedOrShipped(fileName, ReadPersistentDataBundleFile, ReadStreamingAssetsBundleFile);
}

Text ResUtility::ReadPersistentDataOrStreamingAssetsBundleString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsBundleString, fileName);
    return Decoded(ReadPersistentDataOrStreamingAssetsBundleFile(fileName));
}

Value ResUtility::ReadPersistentDataOrStreamingAssetsBundleJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataOrStreamingAssetsBundleJson, fileName);
    return Parsed(ReadPersistentDataOrStreamingAssetsBundleString(fileName), fileName);
}

File ResUtility::ReadStreamingAssetsBundleFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsBundleFile, fileName);
    return ReadShipped("qx_bundles/" + fileName, GetStreamingAssetsBundlePath(fileName));
}

Text ResUtility::ReadStreamingAssetsBundleString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsBundleString, fileName);
    return Decoded(ReadStreamingAssetsBundleFile(fileName));
}

Value ResUtility::ReadStreamingAssetsBundleJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadStreamingAssetsBundleJson, fileName);
    return Parsed(ReadStreamingAssetsBundleString(fileName), fileName);
}

File ResUtility::ReadPersistentDataBundleFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataBundleFile, fileName);
    return ManagerFacade::ResManager().LoadBytes(GetPersistentDataBundlePath(fileName));
}

Text ResUtility::ReadPersistentDataBundleString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataBundleString, fileName);
    return Decoded(ReadPersistentDataBundleFile(fileName));
}

Text ResUtility::ReadPersistentDataBundleJson(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentDataBundleJson, fileName);
    return Quoted(ReadPersistentDataBundleString(fileName));
}

File ResUtility::ReadPersistentTableFile(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentTableFile, fileName);
    const Text path = GetPersistentDataTablePath(fileName);
    return path ? ManagerFacade::ResManager().LoadBytes(*path) : File();
}

Text ResUtility::ReadPersistentTableString(const std::string& fileName) {
    QX_HOOK_STATIC(ResUtility, ReadPersistentTableString, fileName);
    return Decoded(ReadPersistentTableFile(fileName));
}

} // namespace qx
