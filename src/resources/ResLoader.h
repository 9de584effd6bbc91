#pragma once

#include "engine/scene/Routine.h"
#include "resources/IResManager.h"
#include "resources/ResBundleRef.h"
#include "resources/ResManifest.h"

#include <deque>
#include <list>
#include <unordered_set>

namespace qx {

/// The work behind ResManager: resolves short paths, opens archives at once or through a queue, and counts references.
///
/// An archive has one record, which is in the loading map or in the loaded map. Every load that reaches its archive
/// notes the references it took as a Hold, and UnloadAsset gives back exactly those.
class ResLoader final : public Object {
public:
    using Text = IResManager::Text;

    explicit ResLoader(IResManager& resManager);

    IResManager& GetResManager() const { return m_ResManager; }

    /// Null after a failed reload, when every asset counts as missing.
    const ResManifest* Manifest() const { return m_Manifest.Get(); }
    bool IsLoading() const { return m_Worker.IsRunning(); }

    void InitManifast();

    bool HasAsset(const std::string& assetPath, const Text& optionalMd5);
    bool HasLoaded(const std::string& assetPath);
    std::optional<Bytes> LoadBytes(const std::string& assetPath);
    EngineObject* LoadAsset(const std::string& assetPath, const Type* type, const Text& optionalMd5);
    void LoadAssetAsync(const std::string& assetPath, const Type* type, const IResManager::Callback& callback,
                        const Text& optionalMd5);

    // The registries and unloading, in ResLoaderRegistries.cpp.
    void AddAssetDontUnload(const std::string& assetPath);
    void RemoveAssetDontUnload(const std::string& assetPath);
    void ClearAssetDontUnload(const std::optional<Value>& filter);
    bool CanUnloadAsset(const std::string& assetPath);
    void AddOptionalAssetDontLoad(const std::string& assetPath);
    void RemoveOptionalAssetDontLoad(const std::string& assetPath);
    void ClearOptionalAssetDontLoad(const std::optional<Value>& filter);
    bool CanLoadOptionalAsset(const std::string& assetPath);
    void AddOptionalAssetMD5(const std::string& assetPath, const Text& md5);
    Text GetOptionalAssetMD5(const std::string& assetPath);
    void RemoveOptionalAssetMD5(const std::string& assetPath);
    void ClearOptionalAssetMD5();
    Text GetOptionalBundleMD5(const std::string& bundleName);
    void UnloadAsset(const std::string& assetPath);
    void UnloadAllUnused(bool isGcCollect);

private:
    using Record = std::shared_ptr<ResBundleRef>;
    using Records = std::unordered_map<std::string, Record>;

    /// The archives on which one load holds a reference: the dependencies it took, then its own.
    using Hold = std::vector<std::string>;

    /// The loads of one short path that hold the same archives. Counting them keeps the record as small after a
    /// million loads that are never unloaded, as a cache's are, as after one.
    struct Holds {
        Hold archives;
        int count = 0;
    };

    struct Location {
        std::string fullPath;
        const ResBundleInfo* bundle = nullptr;

        explicit operator bool() const { return bundle != nullptr; }
    };

    static Record Find(const Records& records, const std::string& name);

    Location Resolve(const std::string& assetPath) const;

    /// What a load of the archive takes along: nothing for an optional one.
    ResManifest::Dependencies DependenciesToTake(const ResBundleInfo& bundle) const;

    Record GetLoadedBundleInfo(const std::string& assetPath);

    /// Takes one reference on the archive, opening it now when it is not in memory. A dependency that does not open
    /// gives null and no record.
    Record Acquire(const ResBundleInfo& bundleInfo, bool isDependency);

    /// Takes one reference on the archive, queuing it when it is neither in memory nor queued.
    void DoLoadAssetAsync(const ResBundleInfo& bundleInfo);
    void MoveToLoaded(Record record, Archive* bundle);
    Routine ProcessLoadAssetAsync();
    Routine DoLoadMainAssetAsync(std::string assetPath, Hold archives, IResManager::Callback callback);

    /// Keeps the loader alive for as long as the routine runs.
    RoutineId StartRoutine(Routine routine);

    bool CanUnloadBundle(const std::string& bundleName);
    bool CanLoadOptionalBundle(const std::string& bundleName);
    void AddHold(const std::string& assetPath, Hold hold);
    std::optional<Hold> TakeHold(const std::string& assetPath);
    void FreeIfUnused(const std::string& bundleName);
    void UnloadAll(bool isGcCollect);

    Records m_BundlesLoaded; ///< A record without an archive is one whose file did not open.
    Records m_BundlesLoading;
    std::deque<std::string> m_LoadingQueue;
    std::unordered_map<std::string, std::list<Holds>> m_Holds; ///< By short path, the oldest first.

    std::unordered_set<std::string> m_AssetDontUnloadSet;
    std::unordered_set<std::string> m_OptionalAssetDontLoadSet;
    std::unordered_map<std::string, Text> m_OptionalAssetMd5Map;

    IResManager& m_ResManager;
    Handle<ResManifest> m_Manifest;
    Handle<Archive> m_ManifestAssetBundle;
    RoutineId m_Worker;
};

} // namespace qx
