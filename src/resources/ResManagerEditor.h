#pragma once

#include "engine/script/LuaRef.h"
#include "framework/FrameworkManager.h"
#include "resources/IResManager.h"

#include <list>
#include <unordered_map>

namespace qx {

/// The resource manager of the editor asset mode. It reads raw files and serves queued loads from an asset cache, which
/// an editor would have to fill: without one every load fails. The registries give neutral answers.
class ResManagerEditor final : public FrameworkManager, public IResManager {
public:
    /// From an asset's name to the folder prefix under which the editor finds it. Scripts fill it in place.
    static LuaTable PathCacheds();

    static Text GetRealAssetPath(const std::string& assetName, bool isOutError);
    EngineObject* GetCachedAsset(const Text& assetPath);

    /// Serves the first few queued loads that are due.
    void Update();

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    void Init() override;
    bool HasAsset(const std::string& assetPath, const Text& optionalMd5) override;
    bool HasAssetLoaded(const std::string& assetPath) override;
    void AddAssetDontUnload(const std::string& assetPath) override;
    void RemoveAssetDontUnload(const std::string& assetPath) override;
    void ClearAssetDontUnload(const std::optional<Value>& filter) override;
    bool CanUnloadAsset(const std::string& assetPath) override;
    void AddOptionalAssetDontLoad(const std::string& assetPath) override;
    void RemoveOptionalAssetDontLoad(const std::string& assetPath) override;
    void ClearOptionalAssetDontLoad(const std::optional<Value>& filter) override;
    bool CanLoadOptionalAsset(const std::string& assetPath) override;
    void AddOptionalAssetMD5(const std::string& assetPath, const Text& md5) override;
    Text GetOptionalAssetMD5(const std::string& assetPath) override;
    void RemoveOptionalAssetMD5(const std::string& assetPath) override;
    void ClearOptionalAssetMD5() override;
    std::optional<Bytes> LoadBytes(const std::string& assetPath) override;
    Text LoadBytesString(const std::string& assetPath) override;
    Value LoadBytesJson(const std::string& assetPath) override;
    EngineObject* LoadAsset(const std::string& assetPath, const Type* type, const Text& optionalMd5) override;
    void LoadAssetAsync(const std::string& assetPath, const Type* type, const Callback& callback,
                        const Text& optionalMd5) override;
    void UnloadAsset(const std::string& assetPath) override;
    void UnloadAllUnused(bool isGcCollect) override;
    void DestroyObject(EngineObject* obj) override;

private:
    struct LoadAssetInfo {
        Text AssetPath;
        const Type* AssetType;
        double StartTime; ///< On the unscaled frame clock.
        float DelaySeconds;
        IResManager::Callback Callback;
    };

    static inline LuaTable m_PathCacheds;

    std::unordered_map<std::string, Handle<EngineObject>> m_AssetsCache;
    std::list<LoadAssetInfo> m_LoadAssetInfos;
    int m_LoadAssetCountPerFrame = 4;
};

} // namespace qx
