/*
 * Declares the manager that serves assets out of archives by handing calls to one ResLoader. The
 * framework drives it through OnUpdate and Shutdown, while game code and scripts use the
 * IResManager side.
 */
#pragma once

#include "framework/FrameworkManager.h"
#include "resources/IResManager.h"

namespace qx {

// Declared but not included, so that users of the manager do not depend on the loader's header.
// Whoever calls into GetResLoader's result has to include ResLoader.h.
class ResLoader;

/// The resource manager of every device build: assets come from archives, through the manifest, which is loaded when
/// the manager is created.
class ResManager final : public FrameworkManager, public IResManager {
public:
    ResManager();

    // The reference is borrowed. It is valid as long as the manager lives, since m_Loader is set
    // in the constructor and not replaced.
    ResLoader& GetResLoader() const { return *m_Loader; }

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
    // Shared, because a running load routine also keeps the loader alive. A shared_ptr also
    // accepts the incomplete type here: its deleter is fixed where make_shared runs, in
    // ResManager.cpp.
    std::shared_ptr<ResLoader> m_Loader;
};

} // namespace qx
