/*
 * Keeps three registries about archives (not to unload, not to load, MD5 texts) and gives back
 * what loads took. A short path is resolved to its archive first, and the registries store the
 * archive's name, so a setting made through one asset holds for its whole archive. Unloading runs
 * from UnloadAsset through TakeHold, which picks the references to return, to FreeIfUnused, which
 * drops a record once it has no references and no protection. The hold lists and the reference
 * counts must change together: a hold taken out of m_Holds is the one note of which archives still
 * have to be released.
 */
#include "engine/script/HotFix.h"
#include "framework/pool/RefPool.h"
#include "resources/ResLoader.h"

#include <algorithm>

namespace qx {
namespace {

// The full Lua collection comes first, so that objects held just by dead script values are let go
// by ReleaseCollected before the signal goes out. The signal is emitted whether or not a
// collection was asked for.
void CollectGarbage(bool isGcCollect) {
    if (isGcCollect && LuaState::Exists()) {
        // lua_gc runs inside a C function so that it goes through LuaState::Call like other script
        // code. The comma drops its result, and the 0 tells Lua that nothing was pushed.
        const lua_CFunction collect = [](lua_State* L) { return lua_gc(L, LUA_GCCOLLECT, 0), 0; };
        lua_pushcfunction(LuaState::Main(), collect);
        LuaState::Call(LuaState::Main(), 0, 0);
        LuaObjects::ReleaseCollected();
    }
    Archive::s_UnloadUnused.Emit();
}

} // namespace

void ResLoader::AddAssetDontUnload(const std::string& assetPath) {
    QX_HOOK(ResLoader, AddAssetDontUnload, assetPath);
    if (const Location location = Resolve(assetPath))
        m_AssetDontUnloadSet.insert(location.bundle->Name);
}

// The set does not count: if two assets of one archive were both added, removing either lifts the
// protection for both. Nothing is freed here; an archive without references goes at the next
// UnloadAsset or UnloadAllUnused that reaches it.
void ResLoader::RemoveAssetDontUnload(const std::string& assetPath) {
    QX_HOOK(ResLoader, RemoveAssetDontUnload, assetPath);
    if (const Location location = Resolve(assetPath))
        m_AssetDontUnloadSet.erase(location.bundle->Name);
}

// The filter goes to the hook alone; the whole set is emptied whatever it holds.
void ResLoader::ClearAssetDontUnload(const std::optional<Value>& filter) {
    QX_HOOK(ResLoader, ClearAssetDontUnload, filter);
    m_AssetDontUnloadSet.clear();
}

// A path that does not resolve answers false, the same as a protected one.
bool ResLoader::CanUnloadAsset(const std::string& assetPath) {
    QX_HOOK(ResLoader, CanUnloadAsset, assetPath);
    const Location location = Resolve(assetPath);
    return location && CanUnloadBundle(location.bundle->Name);
}

bool ResLoader::CanUnloadBundle(const std::string& bundleName) {
    QX_HOOK(ResLoader, CanUnloadBundle, bundleName);
    return !bundleName.empty() && !m_AssetDontUnloadSet.contains(bundleName);
}

void ResLoader::AddOptionalAssetDontLoad(const std::string& assetPath) {
    QX_HOOK(ResLoader, AddOptionalAssetDontLoad, assetPath);
    if (const Location location = Resolve(assetPath))
        m_OptionalAssetDontLoadSet.insert(location.bundle->Name);
}

void ResLoader::RemoveOptionalAssetDontLoad(const std::string& assetPath) {
    QX_HOOK(ResLoader, RemoveOptionalAssetDontLoad, assetPath);
    if (const Location location = Resolve(assetPath))
        m_OptionalAssetDontLoadSet.erase(location.bundle->Name);
}

void ResLoader::ClearOptionalAssetDontLoad(const std::optional<Value>& filter) {
    QX_HOOK(ResLoader, ClearOptionalAssetDontLoad, filter);
    m_OptionalAssetDontLoadSet.clear();
}

bool ResLoader::CanLoadOptionalAsset(const std::string& assetPath) {
    QX_HOOK(ResLoader, CanLoadOptionalAsset, assetPath);
    const Location location = Resolve(assetPath);
    return location && CanLoadOptionalBundle(location.bundle->Name);
}

bool ResLoader::CanLoadOptionalBundle(const std::string& bundleName) {
    QX_HOOK(ResLoader, CanLoadOptionalBundle, bundleName);
    return !bundleName.empty() && !m_OptionalAssetDontLoadSet.contains(bundleName);
}

// An md5 without a value is stored too, and GetOptionalBundleMD5 then answers as if there were no
// entry. A second call for the same archive replaces the first.
void ResLoader::AddOptionalAssetMD5(const std::string& assetPath, const Text& md5) {
    QX_HOOK(ResLoader, AddOptionalAssetMD5, assetPath, md5);
    if (const Location location = Resolve(assetPath))
        m_OptionalAssetMd5Map[location.bundle->Name] = md5;
}

ResLoader::Text ResLoader::GetOptionalAssetMD5(const std::string& assetPath) {
    QX_HOOK(ResLoader, GetOptionalAssetMD5, assetPath);
    const Location location = Resolve(assetPath);
    return location ? GetOptionalBundleMD5(location.bundle->Name) : Text();
}

void ResLoader::RemoveOptionalAssetMD5(const std::string& assetPath) {
    QX_HOOK(ResLoader, RemoveOptionalAssetMD5, assetPath);
    if (const Location location = Resolve(assetPath))
        m_OptionalAssetMd5Map.erase(location.bundle->Name);
}

void ResLoader::ClearOptionalAssetMD5() {
    QX_HOOK(ResLoader, ClearOptionalAssetMD5);
    m_OptionalAssetMd5Map.clear();
}

ResLoader::Text ResLoader::GetOptionalBundleMD5(const std::string& bundleName) {
    QX_HOOK(ResLoader, GetOptionalBundleMD5, bundleName);
    const auto found = m_OptionalAssetMd5Map.find(bundleName);
    return found != m_OptionalAssetMd5Map.end() ? found->second : Text();
}

// Loads are merged when their archive lists are equal, order included. Three loads of one path
// that each took {a, b} make one entry with count 3; a later load that took just {b} starts a
// second entry at the back.
void ResLoader::AddHold(const std::string& assetPath, Hold hold) {
    std::list<Holds>& holds = m_Holds[assetPath];
    if (const auto same = std::ranges::find(holds, hold, &Holds::archives); same != holds.end())
        ++same->count;
    else
        holds.push_back({std::move(hold), 1});
}

// Picks the references that one unload gives back, oldest entry first. No value means that no load
// of this path, or of another asset in its archive, is still noted.
std::optional<ResLoader::Hold> ResLoader::TakeHold(const std::string& assetPath) {
    auto holds = m_Holds.find(assetPath);
    if (holds == m_Holds.end()) {
        // References count by archive, so a load of any of its assets will do.
        const Location location = Resolve(assetPath);
        // The search below reads location.bundle, which is null for an unknown path.
        if (!location)
            return std::nullopt;
        // A hold ends with the load's own archive, after the dependencies, so back() is the one to
        // compare. front() needs a list that is not empty, which holds because emptied lists are
        // erased below.
        holds = std::ranges::find_if(
            m_Holds, [&](const auto& entry) { return entry.second.front().archives.back() == location.bundle->Name; });
    }
    if (holds == m_Holds.end())
        return std::nullopt;
    Holds& oldest = holds->second.front();
    // Copied before the count drops, since pop_front destroys the entry that oldest refers to.
    // With a count of 2 the entry stays with 1; with 1 it is removed.
    Hold hold = oldest.archives;
    if (--oldest.count == 0)
        holds->second.pop_front();
    // An empty list left in the map would break the front() calls above and keep the loop in
    // UnloadAll from ending.
    if (holds->second.empty())
        m_Holds.erase(holds);
    return hold;
}

// Drops the archive's record, loaded or still loading, when its count is at zero or below and it
// is not protected. Otherwise nothing changes.
void ResLoader::FreeIfUnused(const std::string& bundleName) {
    for (Records* records : {&m_BundlesLoaded, &m_BundlesLoading})
        if (const Record record = Find(*records, bundleName);
            record && record->RefCount() <= 0 && CanUnloadBundle(bundleName)) {
            // The local record keeps the object alive after the erase, so it can still be handed
            // to the pool. Returning at once is right because an archive has a record in one map
            // at most.
            records->erase(bundleName);
            return RefPool::Release(record);
        }
}

void ResLoader::UnloadAsset(const std::string& assetPath) {
    QX_HOOK(ResLoader, UnloadAsset, assetPath);
    if (const std::optional<Hold> hold = TakeHold(assetPath)) {
        for (const std::string& name : *hold) {
            // An archive may still be queued when its load is given back, so its count can sit in
            // either map. Find may also come back empty, and then there is no count to lower.
            if (const Record record = Find(m_BundlesLoaded.contains(name) ? m_BundlesLoaded : m_BundlesLoading, name))
                record->Release();
            FreeIfUnused(name);
        }
    } else if (const Location location = Resolve(assetPath)) {
        FreeIfUnused(location.bundle->Name); // It may have outlived its last reference under a protection since lifted.
    }
}

void ResLoader::UnloadAllUnused(bool isGcCollect) {
    QX_HOOK(ResLoader, UnloadAllUnused, isGcCollect);
    // Walks a copy of the map, because FreeIfUnused erases from the original while the loop runs.
    for (const auto& [name, record] : Records(m_BundlesLoaded))
        FreeIfUnused(name);
    CollectGarbage(isGcCollect);
}

void ResLoader::UnloadAll(bool isGcCollect) {
    QX_HOOK(ResLoader, UnloadAll, isGcCollect);
    // Each pass gives back one load, so a path with a count of 3 takes three passes. The key is
    // copied because TakeHold erases the map entry that owns it while the name is still in use.
    // Protected archives stay in memory even after this.
    while (!m_Holds.empty())
        UnloadAsset(std::string(m_Holds.begin()->first));
    UnloadAllUnused(isGcCollect);
}

} // namespace qx
