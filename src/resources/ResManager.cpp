/*
 * Puts the resource interface in front of a ResLoader, which does the resolving, opening and
 * counting. Most methods pass their arguments straight on, and the manager keeps no asset state of
 * its own. What it adds is on the loading side: bytes are turned into text and JSON, and a load
 * that gives nothing is explained in the console, with the script place that asked for it.
 */
#include "resources/ResManager.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Console.h"
#include "engine/core/Immortal.h"
#include "engine/script/HotFix.h"
#include "engine/script/LuaState.h"
#include "engine/script/Registry.h"
#include "resources/ResLoader.h"
#include "resources/ResManifest.h"

#include <set>

namespace qx {

using Text = IResManager::Text;

namespace {

/// A load of what the manifest does not know gives nil; this says why, once for each path.
void WarnIfUnknown(const ResLoader& loader, const std::string& assetPath) {
    // One set for the whole process, shared by all managers, and it is not emptied here. A path
    // loaded five times in vain is therefore explained once.
    static Immortal<std::set<std::string>> s_Warned;
    const ResManifest* manifest = loader.Manifest();
    // The insert stands last, so that a path is noted only when it is about to be reported.
    // Without a manifest nothing is noted, and the path can still be explained after one is there.
    if (assetPath.empty() || !manifest || manifest->GetRealAssetPath(assetPath) || !s_Warned->insert(assetPath).second)
        return;
    // The path is passed once and used twice, through the numbered {0}.
    Console::Warning("There is no asset '{0}', so its load gives nil. Its file belongs in the source tree at "
                     "assets/{0}: a file outside assets/ is copied as it is, but is no asset.",
                     assetPath);
}

/// A script that asked for an asset in vain learns where it asked.
void SayWhereIfMissing(const EngineObject* asset, const std::string& place, std::string_view call,
                       const std::string& assetPath) {
    // An empty place means that no script position is known, and the message would then point
    // nowhere.
    if (!asset && !place.empty())
        Console::Warning("{}: {}(\"{}\") gives nil.", place, call, assetPath);
}

} // namespace

// The loader gets a reference back to this manager, which does not count as ownership.
ResManager::ResManager() : m_Loader(std::make_shared<ResLoader>(*this)) {}

// Queued loads are moved on by the loader's own routine, so there is no work to do each frame.
void ResManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(ResManager, OnUpdate, elapseSeconds, realElapseSeconds);
}

void ResManager::Shutdown() {
    QX_HOOK(ResManager, Shutdown);
}

void ResManager::Init() {
    QX_HOOK(ResManager, Init);
    m_Loader->InitManifast();
}

bool ResManager::HasAsset(const std::string& assetPath, const Text& optionalMd5) {
    QX_HOOK(ResManager, HasAsset, assetPath, optionalMd5);
    return m_Loader->HasAsset(assetPath, optionalMd5);
}

bool ResManager::HasAssetLoaded(const std::string& assetPath) {
    QX_HOOK(ResManager, HasAssetLoaded, assetPath);
    return m_Loader->HasLoaded(assetPath);
}

// This and the other registry methods down to ClearOptionalAssetMD5 act on sets and a map inside
// the loader, which are keyed by archive and not by the path given here.
void ResManager::AddAssetDontUnload(const std::string& assetPath) {
    QX_HOOK(ResManager, AddAssetDontUnload, assetPath);
    m_Loader->AddAssetDontUnload(assetPath);
}

void ResManager::RemoveAssetDontUnload(const std::string& assetPath) {
    QX_HOOK(ResManager, RemoveAssetDontUnload, assetPath);
    m_Loader->RemoveAssetDontUnload(assetPath);
}

void ResManager::ClearAssetDontUnload(const std::optional<Value>& filter) {
    QX_HOOK(ResManager, ClearAssetDontUnload, filter);
    m_Loader->ClearAssetDontUnload(filter);
}

bool ResManager::CanUnloadAsset(const std::string& assetPath) {
    QX_HOOK(ResManager, CanUnloadAsset, assetPath);
    return m_Loader->CanUnloadAsset(assetPath);
}

void ResManager::AddOptionalAssetDontLoad(const std::string& assetPath) {
    QX_HOOK(ResManager, AddOptionalAssetDontLoad, assetPath);
    m_Loader->AddOptionalAssetDontLoad(assetPath);
}

void ResManager::RemoveOptionalAssetDontLoad(const std::string& assetPath) {
    QX_HOOK(ResManager, RemoveOptionalAssetDontLoad, assetPath);
    m_Loader->RemoveOptionalAssetDontLoad(assetPath);
}

void ResManager::ClearOptionalAssetDontLoad(const std::optional<Value>& filter) {
    QX_HOOK(ResManager, ClearOptionalAssetDontLoad, filter);
    m_Loader->ClearOptionalAssetDontLoad(filter);
}

bool ResManager::CanLoadOptionalAsset(const std::string& assetPath) {
    QX_HOOK(ResManager, CanLoadOptionalAsset, assetPath);
    return m_Loader->CanLoadOptionalAsset(assetPath);
}

void ResManager::AddOptionalAssetMD5(const std::string& assetPath, const Text& md5) {
    QX_HOOK(ResManager, AddOptionalAssetMD5, assetPath, md5);
    m_Loader->AddOptionalAssetMD5(assetPath, md5);
}

Text ResManager::GetOptionalAssetMD5(const std::string& assetPath) {
    QX_HOOK(ResManager, GetOptionalAssetMD5, assetPath);
    return m_Loader->GetOptionalAssetMD5(assetPath);
}

void ResManager::RemoveOptionalAssetMD5(const std::string& assetPath) {
    QX_HOOK(ResManager, RemoveOptionalAssetMD5, assetPath);
    m_Loader->RemoveOptionalAssetMD5(assetPath);
}

void ResManager::ClearOptionalAssetMD5() {
    QX_HOOK(ResManager, ClearOptionalAssetMD5);
    m_Loader->ClearOptionalAssetMD5();
}

std::optional<Bytes> ResManager::LoadBytes(const std::string& assetPath) {
    QX_HOOK(ResManager, LoadBytes, assetPath);
    return m_Loader->LoadBytes(assetPath);
}

// Goes through this class's own LoadBytes, so text and raw bytes are found by the same path rules.
Text ResManager::LoadBytesString(const std::string& assetPath) {
    QX_HOOK(ResManager, LoadBytesString, assetPath);
    return DecodeText(LoadBytes(assetPath));
}

// Three steps in a row: bytes, then text, then a parsed value. A failure to find the file passes
// through the first two as a missing value, and ParseJson gets it together with the path.
Value ResManager::LoadBytesJson(const std::string& assetPath) {
    QX_HOOK(ResManager, LoadBytesJson, assetPath);
    return ParseJson(LoadBytesString(assetPath), assetPath);
}

// Two messages can follow a failed load: the reason, once for each path, and the script place,
// each time. The place is looked up after the load and just on failure, since the calling script
// is still running then.
EngineObject* ResManager::LoadAsset(const std::string& assetPath, const Type* type, const Text& optionalMd5) {
    QX_HOOK(ResManager, LoadAsset, assetPath, type, optionalMd5);
    WarnIfUnknown(*m_Loader, assetPath);
    EngineObject* asset = m_Loader->LoadAsset(assetPath, type, optionalMd5);
    if (!asset && LuaState::Exists())
        SayWhereIfMissing(nullptr, LuaState::ScriptPlace(), "LoadAsset", assetPath);
    return asset;
}

void ResManager::LoadAssetAsync(const std::string& assetPath, const Type* type, const Callback& callback,
                                const Text& optionalMd5) {
    QX_HOOK(ResManager, LoadAssetAsync, assetPath, type, callback, optionalMd5);
    WarnIfUnknown(*m_Loader, assetPath);
    // Taken now, because by the time the callback runs the script that asked has usually moved on
    // and its position could no longer be found.
    const std::string place = LuaState::Exists() ? LuaState::ScriptPlace() : "";
    // The loader always gets a callback, even when the caller gave none, so a failure is still
    // reported; CallIfSet covers the empty one. The lambda captures by copy because the parameters
    // are references that may be gone when the load ends.
    m_Loader->LoadAssetAsync(
        assetPath, type,
        [=](EngineObject* asset) {
            SayWhereIfMissing(asset, place, "LoadAssetAsync", assetPath);
            CallIfSet(callback, asset);
        },
        optionalMd5);
}

// Gives back one load, not all of them: an asset loaded twice needs two calls before its archive
// can go.
void ResManager::UnloadAsset(const std::string& assetPath) {
    QX_HOOK(ResManager, UnloadAsset, assetPath);
    m_Loader->UnloadAsset(assetPath);
}

void ResManager::UnloadAllUnused(bool isGcCollect) {
    QX_HOOK(ResManager, UnloadAllUnused, isGcCollect);
    m_Loader->UnloadAllUnused(isGcCollect);
}

// Destroys the object alone. The references that its load took on archives stay until UnloadAsset
// is called for the path.
void ResManager::DestroyObject(EngineObject* obj) {
    QX_HOOK(ResManager, DestroyObject, obj);
    if (obj)
        obj->Destroy();
}

// Registers the class for scripts under this name, with the interface it implements, a way to
// create it, and the loader as a property read through GetResLoader.
QX_CLASS(ResManager, "qx.ResManager", FrameworkManager) {
    c.Implements<IResManager>();
    c.New<>();
    c.Property<&ResManager::GetResLoader>("ResLoader");
}

} // namespace qx
