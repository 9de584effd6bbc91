#pragma once

#include "engine/core/Type.h"
#include "framework/pool/ObjectRef.h"

namespace qx {

/// The pool of one object type; Pool<T> is its typed face. It is meant for tens of objects. It releases those that are
/// idle, unlocked and willing: the expired ones, and beyond its capacity the lowest in priority, longest idle first.
class PoolBase final : public Object {
public:
    using Pooled = std::shared_ptr<ObjectBase>;
    using Objects = std::vector<Pooled>;

    /// Chooses what to release. It may reorder and shrink the candidates; those used at or before `expireTime` have
    /// expired.
    using Filter = std::function<Objects(Objects& candidateObjects, int toReleaseCount, ObjectBase::Moment expireTime)>;

    PoolBase(const Type& objectType, bool allowMultiSpawn, float autoReleaseInterval, int capacity, float expireTime,
             int priority);

    std::string Name() const { return "qx.Pool<" + m_ObjectType.Name() + ">"; }
    const Type& ObjectType() const { return m_ObjectType; }
    int Count() const { return static_cast<int>(m_Objects.size()); }
    int CanReleaseCount() const { return static_cast<int>(GetCanReleaseObjects().size()); }
    bool AllowMultiSpawn() const { return m_AllowMultiSpawn; }

    /// Seconds of unscaled time.
    float AutoReleaseInterval() const { return m_AutoReleaseInterval; }
    void SetAutoReleaseInterval(float seconds) { m_AutoReleaseInterval = seconds; }

    int Capacity() const { return m_Capacity; }
    void SetCapacity(int capacity);

    /// Seconds of idleness; the largest float means never.
    float ExpireTime() const { return m_ExpireTime; }
    void SetExpireTime(float seconds);

    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    /// `spawned` says that the caller is using the object already.
    void Register(const Pooled& obj, bool spawned);

    /// Without AllowMultiSpawn an object in use is not handed out again.
    bool CanSpawn(const std::string& name = {}) const;
    Pooled Spawn(const std::string& name = {});

    // By the object's target.
    void Unspawn(const Value& target);
    void SetLocked(const Value& target, bool locked);
    void SetPriority(const Value& target, int priority);

    void Release() { Release(Count() - m_Capacity); }
    void Release(int toReleaseCount) { Release(toReleaseCount, DefaultReleaseObjectFilterCallback); }
    void Release(const Filter& cb) { Release(Count() - m_Capacity, cb); }
    void Release(int toReleaseCount, const Filter& cb);
    void ReleaseAllUnused();

    void Update(float elapseSeconds, float realElapseSeconds);

    /// Releases everything, whatever its state.
    void Shutdown();

private:
    using Record = std::shared_ptr<ObjectRef>;

    static Objects DefaultReleaseObjectFilterCallback(Objects& candidateObjects, int toReleaseCount,
                                                      ObjectBase::Moment expireTime);

    Record FindByName(const std::string& name) const;
    Record FindByTarget(const Value& target) const;
    Record RequireTarget(const Value& target, const char* message) const;
    Objects GetCanReleaseObjects() const;
    void ReleaseObject(const Pooled& obj);

    const Type& m_ObjectType;
    std::vector<Record> m_Objects; ///< In the order of registration.
    bool m_AllowMultiSpawn;
    float m_AutoReleaseInterval;
    int m_Capacity = 0;
    float m_ExpireTime = 0;
    int m_Priority;
    float m_AutoReleaseTime = 0; ///< Since the last release.
};

} // namespace qx
