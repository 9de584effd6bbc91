/*
 * Serves the resource interface without archives: asynchronous loads are answered from a cache in
 * memory, and bytes are read directly from files. LoadAssetAsync turns a name into a full path and
 * queues a request; Update, called each frame through OnUpdate, looks up the due requests in the
 * cache and runs their callbacks. The registry methods for protection, optional assets and MD5
 * texts keep nothing and give fixed answers.
 */
#include "resources/ResManagerEditor.h"

#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/FixedText.h"
#include "engine/core/Time.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

#include <algorithm>

namespace qx {

using Text = IResManager::Text;

// The table is made at the first request, and later calls give the same one, so entries that a
// script writes into it are the ones GetRealAssetPath reads.
LuaTable ResManagerEditor::PathCacheds() {
    if (!m_PathCacheds)
        m_PathCacheds = LuaTable::New();
    return m_PathCacheds;
}

// The table maps an asset name to the prefix that goes before it, not to a full path: with the
// entry "ui/main" = "root/", the result is "root/ui/main". A table not yet created counts as
// having no entry, and isOutError decides whether a miss is logged.
Text ResManagerEditor::GetRealAssetPath(const std::string& assetName, bool isOutError) {
    QX_HOOK_STATIC(ResManagerEditor, GetRealAssetPath, assetName, isOutError);
    if (const Text prefix = m_PathCacheds ? m_PathCacheds.Get<Text>(assetName) : Text())
        return *prefix + assetName;
    if (isOutError)
        Console::Error(FixedText("Asset name {0} is invalid."), assetName);
    return std::nullopt;
}

// A path without a value is looked up under the empty key, so callers may pass on an unresolved
// name as it is.
EngineObject* ResManagerEditor::GetCachedAsset(const Text& assetPath) {
    QX_HOOK(ResManagerEditor, GetCachedAsset, assetPath);
    const auto found = m_AssetsCache.find(assetPath.value_or(""));
    return found != m_AssetsCache.end() ? found->second.Get() : nullptr;
}

// Serves the requests that are due, up to a limit for each call, and leaves the rest in line. With
// a limit of 2 and five due requests, three wait for the next call.
void ResManagerEditor::Update() {
    QX_HOOK(ResManagerEditor, Update);
    // A request becomes due once its delay has passed: queued at 5.00 with a delay of 0.01, it is
    // served from 5.01 on. Both times must come from the same clock.
    const auto isDue = [](const LoadAssetInfo& info) {
        return Time::UnscaledNow() - info.StartTime >= info.DelaySeconds;
    };
    for (int served = 0; served < m_LoadAssetCountPerFrame; ++served) {
        // The search starts from the front each time, as the erase below makes earlier iterators
        // unusable. Among due requests the one queued first wins.
        const auto next = std::ranges::find_if(m_LoadAssetInfos, isDue);
        if (next == m_LoadAssetInfos.end())
            return;
        // Moved out and erased before the callback runs, because a callback may call
        // LoadAssetAsync, which adds to this same container and could invalidate next. It also
        // means that a request is served once, whether or not its asset is found.
        const LoadAssetInfo info = std::move(*next);
        m_LoadAssetInfos.erase(next);
        // The callback runs just for an asset in the cache; a miss ends with the error message.
        if (EngineObject* asset = GetCachedAsset(info.AssetPath))
            info.Callback(asset);
        else
            Console::Error(FixedText("Load asset path: {0} failure."), info.AssetPath.value_or(""));
    }
}

void ResManagerEditor::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(ResManagerEditor, OnUpdate, elapseSeconds, realElapseSeconds);
    Update();
}

void ResManagerEditor::Shutdown() {
    QX_HOOK(ResManagerEditor, Shutdown);
}

void ResManagerEditor::Init() {
    QX_HOOK(ResManagerEditor, Init);
}

bool ResManagerEditor::HasAsset(const std::string& assetPath, const Text& optionalMd5) {
    QX_HOOK(ResManagerEditor, HasAsset, assetPath, optionalMd5);
    return false;
}

bool ResManagerEditor::HasAssetLoaded(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, HasAssetLoaded, assetPath);
    return true;
}

// The registry methods have no archives to act on here, so adding, removing and clearing change
// nothing.
void ResManagerEditor::AddAssetDontUnload(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, AddAssetDontUnload, assetPath);
}

void ResManagerEditor::RemoveAssetDontUnload(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, RemoveAssetDontUnload, assetPath);
}

void ResManagerEditor::ClearAssetDontUnload(const std::optional<Value>& filter) {
    QX_HOOK(ResManagerEditor, ClearAssetDontUnload, filter);
}

// Always true, even for a path passed to AddAssetDontUnload before.
bool ResManagerEditor::CanUnloadAsset(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, CanUnloadAsset, assetPath);
    return true;
}

void ResManagerEditor::AddOptionalAssetDontLoad(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, AddOptionalAssetDontLoad, assetPath);
}

void ResManagerEditor::RemoveOptionalAssetDontLoad(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, RemoveOptionalAssetDontLoad, assetPath);
}

void ResManagerEditor::ClearOptionalAssetDontLoad(const std::optional<Value>& filter) {
    QX_HOOK(ResManagerEditor, ClearOptionalAssetDontLoad, filter);
}

// Likewise independent of AddOptionalAssetDontLoad.
bool ResManagerEditor::CanLoadOptionalAsset(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, CanLoadOptionalAsset, assetPath);
    return true;
}

void ResManagerEditor::AddOptionalAssetMD5(const std::string& assetPath, const Text& md5) {
    QX_HOOK(ResManagerEditor, AddOptionalAssetMD5, assetPath, md5);
}

// Gives a text that is set, whereas ResLoader gives no value for an archive without an entry. A
// caller that tests for a value will see a difference between the two managers.
Text ResManagerEditor::GetOptionalAssetMD5(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, GetOptionalAssetMD5, assetPath);
    return "";
}

void ResManagerEditor::RemoveOptionalAssetMD5(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, RemoveOptionalAssetMD5, assetPath);
}

void ResManagerEditor::ClearOptionalAssetMD5() {
    QX_HOOK(ResManagerEditor, ClearOptionalAssetMD5);
}

// The path is used as given, without the prefix from PathCacheds. An empty path throws instead of
// giving no bytes.
std::optional<Bytes> ResManagerEditor::LoadBytes(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, LoadBytes, assetPath);
    if (assetPath.empty())
        throw FrameworkException(FixedText("Asset path is invalid."));
    try {
        return Files::ReadIfExists(assetPath);
    } catch (const std::exception& error) {
        // Callers have one exception type to catch for a failed read. The original goes along as
        // the second argument, and it has to be captured here, inside the handler, where
        // current_exception still refers to it.
        throw FrameworkException(error.what(), std::current_exception());
    }
}

Text ResManagerEditor::LoadBytesString(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, LoadBytesString, assetPath);
    return DecodeText(LoadBytes(assetPath));
}

Value ResManagerEditor::LoadBytesJson(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, LoadBytesJson, assetPath);
    return ParseJson(LoadBytesString(assetPath), assetPath);
}

// Nothing is loaded at once in this manager; an asset arrives through LoadAssetAsync and its
// callback.
EngineObject* ResManagerEditor::LoadAsset(const std::string& assetPath, const Type* type, const Text& optionalMd5) {
    QX_HOOK(ResManagerEditor, LoadAsset, assetPath, type, optionalMd5);
    return nullptr;
}

// The callback never runs inside this call: even a cached asset waits in the queue for at least
// 0.01 before Update hands it over. The type is stored with the request, and optionalMd5 goes to
// the hook alone.
void ResManagerEditor::LoadAssetAsync(const std::string& assetPath, const Type* type, const Callback& callback,
                                      const Text& optionalMd5) {
    QX_HOOK(ResManagerEditor, LoadAssetAsync, assetPath, type, callback, optionalMd5);
    // Both checks come before queuing because Update calls the callback without testing it. A name
    // with no prefix is logged at once but still queued, with no path, and Update then looks it up
    // under the empty key.
    if (assetPath.empty())
        Console::Error(FixedText("Load asset path is empty."));
    else if (!callback)
        Console::Error(FixedText("Load asset callback is empty."));
    else
        m_LoadAssetInfos.push_back({GetRealAssetPath(assetPath, true), type, Time::UnscaledNow(), 0.01f, callback});
}

void ResManagerEditor::UnloadAsset(const std::string& assetPath) {
    QX_HOOK(ResManagerEditor, UnloadAsset, assetPath);
}

void ResManagerEditor::UnloadAllUnused(bool isGcCollect) {
    QX_HOOK(ResManagerEditor, UnloadAllUnused, isGcCollect);
}

void ResManagerEditor::DestroyObject(EngineObject* obj) {
    QX_HOOK(ResManagerEditor, DestroyObject, obj);
    if (obj)
        obj->Destroy();
}

// Update is offered to scripts besides running from OnUpdate; each extra call serves up to another
// full limit of requests. PathCacheds is the way for scripts to reach the prefix table.
QX_CLASS(ResManagerEditor, "qx.ResManagerEditor", FrameworkManager) {
    c.Implements<IResManager>();
    c.New<>();
    c.Method<&ResManagerEditor::Update>("Update");
    c.Property<&ResManagerEditor::PathCacheds>("PathCacheds");
}

} // namespace qx
