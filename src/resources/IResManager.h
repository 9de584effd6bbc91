#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Type.h"
#include "engine/core/Value.h"

#include <functional>

namespace qx {

/// Loads and releases assets by short path. Nothing but Init throws for a missing path, archive or asset: those give
/// false, null or no effect. Assets stay their archive's: every load that reaches an archive, whether or not it finds
/// the asset, is balanced by one UnloadAsset.
class IResManager {
public:
    using Text = std::optional<std::string>;
    using Callback = std::function<void(EngineObject* asset)>;

    virtual ~IResManager() = default;

    /// Stored, never consulted: archives are opened one at a time.
    int MaxTaskCount = 0;

    /// Reloads the manifest.
    virtual void Init() = 0;

    virtual bool HasAsset(const std::string& assetPath, const Text& optionalMd5 = {}) = 0;

    /// Whether the asset's archive and all its dependencies are in memory.
    virtual bool HasAssetLoaded(const std::string& assetPath) = 0;

    // The three registries go by archive: a path stands for all the assets of its archive. The filters select nothing.
    virtual void AddAssetDontUnload(const std::string& assetPath) = 0;
    virtual void RemoveAssetDontUnload(const std::string& assetPath) = 0;
    virtual void ClearAssetDontUnload(const std::optional<Value>& filter) = 0;
    virtual bool CanUnloadAsset(const std::string& assetPath) = 0;

    virtual void AddOptionalAssetDontLoad(const std::string& assetPath) = 0;
    virtual void RemoveOptionalAssetDontLoad(const std::string& assetPath) = 0;
    virtual void ClearOptionalAssetDontLoad(const std::optional<Value>& filter) = 0;
    virtual bool CanLoadOptionalAsset(const std::string& assetPath) = 0;

    virtual void AddOptionalAssetMD5(const std::string& assetPath, const Text& md5) = 0;
    virtual Text GetOptionalAssetMD5(const std::string& assetPath) = 0;
    virtual void RemoveOptionalAssetMD5(const std::string& assetPath) = 0;
    virtual void ClearOptionalAssetMD5() = 0;

    // These three take a file's path.
    virtual std::optional<Bytes> LoadBytes(const std::string& assetPath) = 0;
    virtual Text LoadBytesString(const std::string& assetPath) = 0;
    virtual Value LoadBytesJson(const std::string& assetPath) = 0;

    virtual EngineObject* LoadAsset(const std::string& assetPath, const Type* type = nullptr,
                                    const Text& optionalMd5 = {}) = 0;

    /// The asset as a T, or null.
    template <class T>
    T* LoadAsset(const std::string& assetPath, const Text& optionalMd5 = {}) {
        EngineObject* asset = LoadAsset(assetPath, &TypeOf<T>(), optionalMd5);
        return asset ? static_cast<T*>(asset->As(TypeOf<T>())) : nullptr;
    }

    /// Calls back exactly once, on the main thread, perhaps before this returns. `type` has no effect.
    virtual void LoadAssetAsync(const std::string& assetPath, const Type* type, const Callback& callback,
                                const Text& optionalMd5 = {}) = 0;

    virtual void UnloadAsset(const std::string& assetPath) = 0;
    virtual void UnloadAllUnused(bool isGcCollect) = 0;
    virtual void DestroyObject(EngineObject* obj) = 0;

    /// How LoadBytesString and LoadBytesJson, and the readers of plain files, read a file's bytes: UTF-8 text, then
    /// JSON. Nothing stays nothing; text that is no JSON is read as nil, with a warning that names the file.
    static Text DecodeText(const std::optional<Bytes>& bytes);
    static Value ParseJson(const Text& text, const std::string& fileName);
};

} // namespace qx
