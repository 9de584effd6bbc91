/*
 * Declares the manager that owns the object pools and finds them by Type; it updates them as a
 * FrameworkManager and serves callers as an IPoolManager.
 */
#pragma once

#include "framework/FrameworkManager.h"
#include "framework/pool/IPoolManager.h"

namespace qx {

class PoolManager final : public FrameworkManager, public IPoolManager {
public:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() override;
    bool HasPool(const Type* type) override;
    std::shared_ptr<PoolBase> GetPool(const Type* type) override;
    std::shared_ptr<PoolBase> CreatePool(const Type* type, bool allowMultiSpawn, float autoReleaseInterval,
                                         int capacity, float expireTime, int priority) override;
    bool DeletePool(const Type* type) override;
    bool DeletePool(const PoolBase* pool) override;

private:
    // Shuts the type's pool down and drops it; false when there is none.
    bool InternalDeletePool(const Type& type);

    std::vector<std::shared_ptr<PoolBase>> m_Pools; ///< In the order of creation.
};

} // namespace qx
