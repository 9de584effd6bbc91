/*
 * Owns the object pools, one for each exact object type, and passes updates and shutdown on to
 * them. Creation, lookup and deletion are keyed by Type, and GetPool does the search for the
 * others. Objects run their own code while a pool updates or shuts down and may change the list of
 * pools, so a pool is held by its own shared_ptr during such calls.
 */
#include "framework/pool/PoolManager.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

// The copied pointer keeps a pool alive while it updates, even if it is deleted meanwhile. The
// size is read again each round, so the loop can reach pools created during the pass.
void PoolManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(PoolManager, OnUpdate, elapseSeconds, realElapseSeconds);
    // By index, since a released object may create or delete pools.
    for (std::size_t i = 0; i < m_Pools.size(); ++i)
        std::shared_ptr(m_Pools[i])->Update(elapseSeconds, realElapseSeconds);
}

void PoolManager::Shutdown() {
    QX_HOOK(PoolManager, Shutdown);
    for (const auto& pool : std::vector(m_Pools))
        pool->Shutdown();
    m_Pools.clear();
}

int PoolManager::Count() {
    QX_HOOK(PoolManager, Count);
    return static_cast<int>(m_Pools.size());
}

bool PoolManager::HasPool(const Type* type) {
    QX_HOOK(PoolManager, HasPool, type);
    if (!type)
        throw FrameworkException(FixedText("Object type is invalid."));
    return GetPool(type) != nullptr;
}

std::shared_ptr<PoolBase> PoolManager::GetPool(const Type* type) {
    QX_HOOK(PoolManager, GetPool, type);
    const Type& objectType = Required(type, "type");
    // Types are compared by address, so a pool for a base class is not found for a derived one.
    for (const auto& pool : m_Pools)
        if (&pool->ObjectType() == &objectType)
            return pool;
    return nullptr;
}

std::shared_ptr<PoolBase> PoolManager::CreatePool(const Type* type, bool allowMultiSpawn, float autoReleaseInterval,
                                                  int capacity, float expireTime, int priority) {
    QX_HOOK(PoolManager, CreatePool, type, allowMultiSpawn, autoReleaseInterval, capacity, expireTime, priority);
    // HasPool refuses a null type, so type can be followed from here on. The pool keeps a
    // reference to it, so the Type has to outlive the pool.
    if (HasPool(type))
        throw FrameworkException(FixedText("Already exist object pool '{0}'."), type->Name());
    if (!type->IsA(TypeOf<ObjectBase>()))
        throw FrameworkException(FixedText("Object type '{0}' is invalid."), type->Name());
    return m_Pools.emplace_back(
        std::make_shared<PoolBase>(*type, allowMultiSpawn, autoReleaseInterval, capacity, expireTime, priority));
}

bool PoolManager::DeletePool(const Type* type) {
    QX_HOOK(PoolManager, DeletePool, type);
    if (!type)
        throw FrameworkException(FixedText("Pool is invalid."));
    return InternalDeletePool(*type);
}

bool PoolManager::DeletePool(const PoolBase* pool) {
    QX_HOOK(PoolManager, DeletePool, pool);
    // Both branches yield a const Type*, which selects the overload above; a null pool ends in its
    // exception.
    return DeletePool(pool ? &pool->ObjectType() : nullptr);
}

bool PoolManager::InternalDeletePool(const Type& type) {
    QX_HOOK(PoolManager, InternalDeletePool, type);
    const std::shared_ptr<PoolBase> pool = GetPool(&type);
    if (pool)
        pool->Shutdown();
    // Erased by value after the shutdown, which may have changed the list.
    std::erase(m_Pools, pool);
    return pool != nullptr;
}

// Scripts reach the pool manager through the facade but call none of it, so neither binds a member.
QX_CLASS(IPoolManager, "qx.IPoolManager") {
    c.Interface();
}

QX_CLASS(PoolManager, "qx.PoolManager", FrameworkManager) {
    c.Implements<IPoolManager>();
}

} // namespace qx
