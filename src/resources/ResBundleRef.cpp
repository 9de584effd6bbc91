/*
 * Keeps the count, the archive and the loaded assets of one record. Create takes a record from the
 * pool and fills it, and Clear undoes all of that for the next use. Retain and Release move the
 * count and nothing else: reaching 0 unloads nothing by itself, so the owner must watch RefCount.
 */
#include "resources/ResBundleRef.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/pool/RefPool.h"

namespace qx {

std::shared_ptr<ResBundleRef> ResBundleRef::Create(const std::string& name, int type, Archive* bundle) {
    QX_HOOK_STATIC(ResBundleRef, Create, name, type, bundle);
    auto record = RefPool::Acquire<ResBundleRef>();
    record->m_Name = name;
    record->m_Type = type;
    record->m_Bundle = bundle;
    record->m_RefCount = 1;
    return record;
}

void ResBundleRef::Retain() {
    QX_HOOK(ResBundleRef, Retain);
    ++m_RefCount;
}

void ResBundleRef::Release() {
    QX_HOOK(ResBundleRef, Release);
    m_RefCount = std::max(m_RefCount - 1, 0);
}

EngineObject* ResBundleRef::GetAsset(const std::string& assetPath) const {
    QX_HOOK(ResBundleRef, GetAsset, assetPath);
    const auto found = m_CachedAsset.find(assetPath);
    return found != m_CachedAsset.end() ? found->second.Get() : nullptr;
}

void ResBundleRef::SetAsset(const std::string& assetPath, EngineObject* asset) {
    QX_HOOK(ResBundleRef, SetAsset, assetPath, asset);
    m_CachedAsset.emplace(assetPath, asset);
}

EngineObject* ResBundleRef::LoadAsset(const std::string& assetPath, const Type* type) {
    QX_HOOK(ResBundleRef, LoadAsset, assetPath, type);
    EngineObject* asset = GetAsset(assetPath);
    if (!asset && IsLoaded()) {
        asset = m_Bundle->LoadAsset(assetPath, type);
        // Assigned and not emplaced, since the path may already have an entry whose asset is gone.
        // A failed load is stored as null, which GetAsset reports like a missing entry, so the
        // next call tries again.
        m_CachedAsset[assetPath] = asset;
    }
    return asset;
}

void ResBundleRef::Clear() {
    QX_HOOK(ResBundleRef, Clear);
    m_Name.clear();
    m_Type = 0;
    // The member is emptied first, so the record no longer shows the archive while it is being
    // destroyed.
    if (Archive* bundle = std::exchange(m_Bundle, nullptr).Get())
        bundle->DestroyNow();
    m_CachedAsset.clear();
    m_RefCount = 0;
}

QX_CLASS(ResBundleRef, "qx.ResBundleRef", IRef) {}

} // namespace qx
