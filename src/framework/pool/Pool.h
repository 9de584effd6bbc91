/*
 * Wraps a shared PoolBase so that callers work with T in place of ObjectBase. Calls go through
 * operator->, which demands a pool, and spawned objects are cast back without a run-time check.
 * That relies on PoolBase::Register, which refuses an object that is not of the pool's type, so T
 * has to match the type the pool was created with.
 */
#pragma once

#include "engine/core/FixedText.h"
#include "framework/FrameworkException.h"
#include "framework/pool/PoolBase.h"

namespace qx {

template <class T>
using ReleaseObjectFilterCallback = std::function<std::vector<std::shared_ptr<T>>(
    std::vector<std::shared_ptr<T>>& candidateObjects, int toReleaseCount, ObjectBase::Moment expireTime)>;

/// A pool seen with its object type: the operations that take or give a T. The others are reached with `->`.
template <std::derived_from<ObjectBase> T>
class Pool {
public:
    using Pooled = std::shared_ptr<T>;

    explicit Pool(std::shared_ptr<PoolBase> pool) : m_Pool(std::move(pool)) {}

    explicit operator bool() const { return m_Pool != nullptr; }
    PoolBase* Get() const { return m_Pool.get(); }
    PoolBase* operator->() const { return &Required(m_Pool, "pool"); }

    void Register(const Pooled& obj, bool spawned) const { (*this)->Register(obj, spawned); }
    Pooled Spawn(const std::string& name = {}) const { return std::static_pointer_cast<T>((*this)->Spawn(name)); }
    void Unspawn(const Pooled& obj) const { (*this)->Unspawn(TargetOf(obj)); }
    void SetLocked(const Pooled& obj, bool locked) const { (*this)->SetLocked(TargetOf(obj), locked); }
    void SetPriority(const Pooled& obj, int priority) const { (*this)->SetPriority(TargetOf(obj), priority); }

    void Release(const ReleaseObjectFilterCallback<T>& cb) const { (*this)->Release(Untyped(cb)); }
    void Release(int toReleaseCount, const ReleaseObjectFilterCallback<T>& cb) const {
        (*this)->Release(toReleaseCount, Untyped(cb));
    }

private:
    // PoolBase knows objects by target, so a null object is refused here before its target is
    // read.
    static Value TargetOf(const Pooled& obj) {
        if (!obj)
            throw FrameworkException(FixedText("Object is invalid."));
        return obj->Target();
    }

    // Adapts a typed filter to PoolBase::Filter. The candidates are copied into a typed list, so
    // cb reorders or shrinks only that copy. An empty cb becomes an empty Filter, which
    // PoolBase::Release refuses.
    static PoolBase::Filter Untyped(const ReleaseObjectFilterCallback<T>& cb) {
        if (!cb)
            return nullptr;
        // Holds cb by reference, so the result may be used only while the caller's cb exists, as
        // within one Release call.
        return [&cb](PoolBase::Objects& candidates, int toReleaseCount, ObjectBase::Moment expireTime) {
            std::vector<Pooled> typed;
            for (const auto& candidate : candidates)
                typed.push_back(std::static_pointer_cast<T>(candidate));
            const std::vector<Pooled> chosen = cb(typed, toReleaseCount, expireTime);
            return PoolBase::Objects(chosen.begin(), chosen.end());
        };
    }

    std::shared_ptr<PoolBase> m_Pool;
};

template <class T>
using IPool = Pool<T>;

} // namespace qx
