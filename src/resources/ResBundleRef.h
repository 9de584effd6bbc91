#pragma once

#include "engine/assets/Archive.h"
#include "framework/pool/IRef.h"

#include <unordered_map>

namespace qx {

/// The loader's record of one archive that is queued or in memory. Handing it back to RefPool unloads the archive.
class ResBundleRef final : public IRef {
public:
    /// A pooled record with a count of 1.
    static std::shared_ptr<ResBundleRef> Create(const std::string& name, int type, Archive* bundle);

    const std::string& Name() const { return m_Name; }
    int BundleType() const { return m_Type; }
    int RefCount() const { return m_RefCount; }

    /// Null while the record is queued, and for good when the file did not open.
    Archive* Bundle() const { return m_Bundle.Get(); }
    void SetBundle(Archive* bundle) { m_Bundle = bundle; }
    bool IsLoaded() const { return Bundle() != nullptr; }

    void Retain();
    void Release(); ///< Never below 0.

    // The cache goes by full path.
    EngineObject* GetAsset(const std::string& assetPath) const;
    void SetAsset(const std::string& assetPath, EngineObject* asset); ///< The first entry for a path stays.
    EngineObject* LoadAsset(const std::string& assetPath, const Type* type);

    void Clear() override;

private:
    std::string m_Name;
    int m_Type = 0;
    Handle<Archive> m_Bundle;
    std::unordered_map<std::string, Handle<EngineObject>> m_CachedAsset;
    int m_RefCount = 0;
};

} // namespace qx
