/*
 * Defines the interface to a set of pools keyed by class. Implementers write the virtual
 * functions, which take a Type pointer and deal in PoolBase; the templates turn T into that
 * pointer, forward the call and wrap a returned pool in a typed IPool.
 */
#pragma once

#include "framework/pool/Pool.h"

#include <limits>

namespace qx {

/// One pool for each registered class of pooled objects.
class IPoolManager {
public:
    // The capacity and expiry defaults are the largest finite values of their types. Callers must
    // pass them, as CreatePool has no default arguments.
    static constexpr int DEF_CAPACITY = std::numeric_limits<int>::max();
    static constexpr float DEF_EXPIRE_TIME = std::numeric_limits<float>::max();
    static constexpr int DEF_PRIORITY = 0;

    virtual ~IPoolManager() = default;

    virtual int Count() = 0;
    virtual bool HasPool(const Type* type) = 0;
    virtual std::shared_ptr<PoolBase> GetPool(const Type* type) = 0;
    virtual std::shared_ptr<PoolBase> CreatePool(const Type* type, bool allowMultiSpawn, float autoReleaseInterval,
                                                 int capacity, float expireTime, int priority) = 0;

    /// Shuts the pool down; false when there is none.
    virtual bool DeletePool(const Type* type) = 0;
    virtual bool DeletePool(const PoolBase* pool) = 0;

    // A class that overrides one of these names hides the templates of that name, so call them
    // through IPoolManager or add a using declaration.
    template <class T>
    bool HasPool() {
        return HasPool(&TypeOf<T>());
    }
    template <class T>
    IPool<T> GetPool() {
        return IPool<T>(GetPool(&TypeOf<T>()));
    }
    template <class T>
    IPool<T> CreatePool(bool allowMultiSpawn, float autoReleaseInterval, int capacity, float expireTime, int priority) {
        return IPool<T>(CreatePool(&TypeOf<T>(), allowMultiSpawn, autoReleaseInterval, capacity, expireTime, priority));
    }
    template <class T>
    bool DeletePool() {
        return DeletePool(&TypeOf<T>());
    }
    template <class T>
    bool DeletePool(const IPool<T>& pool) {
        return DeletePool(pool.Get());
    }
};

} // namespace qx
