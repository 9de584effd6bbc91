/*
 * Turns the bytes of a file into text and then into a JSON value, and describes the resource
 * manager interface to scripts. DecodeText and ParseJson form a chain in which absent input passes
 * through as an absent or nil result. The script methods are bound to the virtual functions, so
 * one description serves each implementation.
 */
#include "resources/IResManager.h"

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Unicode.h"
#include "engine/script/Registry.h"

namespace qx {

IResManager::Text IResManager::DecodeText(const std::optional<Bytes>& bytes) {
    return bytes ? Unicode::DecodeUtf8(*bytes) : Text();
}

Value IResManager::ParseJson(const Text& text, const std::string& fileName) {
    // An absent or empty text returns before the parser sees it. Empty text is no valid JSON, so
    // without this test it would bring on the warning below.
    if (!text || text->empty())
        return {};
    std::optional<Value> value = Json::TryParse(*text);
    if (!value)
        Console::Warning("{} holds no valid JSON, so it is read as nil", fileName);
    // A failed parse leaves the optional empty, and the default Value then stands for nil.
    return std::move(value).value_or(Value());
}

// What scripts see of either resource manager; each names its own constructor.
QX_CLASS(IResManager, "qx.IResManager") {
    using Self = IResManager&;
    using Path = const std::string&;
    using Md5 = const IResManager::Text&;

    c.Interface();
    c.Field<&IResManager::MaxTaskCount>("MaxTaskCount");
    c.Method<&IResManager::Init>("Init");
    c.Method<&IResManager::HasAsset>("HasAsset");
    c.Method<&IResManager::HasAssetLoaded>("HasAssetLoaded");
    c.Method<&IResManager::AddAssetDontUnload>("AddAssetDontUnload");
    c.Method<&IResManager::RemoveAssetDontUnload>("RemoveAssetDontUnload");
    c.Method<&IResManager::ClearAssetDontUnload>("ClearAssetDontUnload");
    c.Method<&IResManager::CanUnloadAsset>("CanUnloadAsset");
    c.Method<&IResManager::AddOptionalAssetDontLoad>("AddOptionalAssetDontLoad");
    c.Method<&IResManager::RemoveOptionalAssetDontLoad>("RemoveOptionalAssetDontLoad");
    c.Method<&IResManager::ClearOptionalAssetDontLoad>("ClearOptionalAssetDontLoad");
    c.Method<&IResManager::CanLoadOptionalAsset>("CanLoadOptionalAsset");
    c.Method<&IResManager::AddOptionalAssetMD5>("AddOptionalAssetMD5");
    c.Method<&IResManager::GetOptionalAssetMD5>("GetOptionalAssetMD5");
    c.Method<&IResManager::RemoveOptionalAssetMD5>("RemoveOptionalAssetMD5");
    c.Method<&IResManager::ClearOptionalAssetMD5>("ClearOptionalAssetMD5");
    c.Method<&IResManager::LoadBytes>("LoadBytes");
    c.Method<&IResManager::LoadBytesString>("LoadBytesString");
    c.Method<&IResManager::LoadBytesJson>("LoadBytesJson");
    c.Method<&IResManager::UnloadAsset>("UnloadAsset");
    c.Method<&IResManager::UnloadAllUnused>("UnloadAllUnused");
    c.Method<&IResManager::DestroyObject>("DestroyObject");
    // The loads are bound through lambdas because LoadAsset also names the template overload, and
    // because a default argument is no part of a member pointer. The form without a type passes
    // null for it.
    c.Method("LoadAsset", [](Self self, Path path, Md5 md5) { return self.LoadAsset(path, nullptr, md5); });
    c.Method("LoadAsset",
             [](Self self, Path path, const Type* type, Md5 md5) { return self.LoadAsset(path, type, md5); });
    // The short form takes path, callback and MD5; the full form below has the type between path
    // and callback. Its name is not overloaded in C++, so a plain member pointer is enough there.
    c.Method("LoadAssetAsync", [](Self self, Path path, const IResManager::Callback& callback, Md5 md5) {
        self.LoadAssetAsync(path, nullptr, callback, md5);
    });
    c.Method<&IResManager::LoadAssetAsync>("LoadAssetAsync");
}

} // namespace qx
