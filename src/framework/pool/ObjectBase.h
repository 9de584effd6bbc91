#pragma once

#include "engine/core/Value.h"
#include "framework/pool/IRef.h"

#include <chrono>

namespace qx {

/// The base of everything that an object pool keeps. It wraps a target, by which the pool knows it.
class ObjectBase : public IRef {
public:
    using Moment = std::chrono::system_clock::time_point;

    const std::string& Name() const;
    const Value& Target() const;

    /// A locked object is released only when its pool shuts down.
    bool Locked() const;
    void SetLocked(bool locked);

    /// Lower priorities are released first.
    int Priority() const;
    void SetPriority(int priority);

    Moment LastUseTime() const;

    /// False vetoes the object's release.
    virtual bool CustomCanReleaseFlag() const;

    void Clear() override;
    virtual void OnSpawn();
    virtual void OnUnspawn();

    /// Frees the target for good.
    virtual void Release(bool isShutdown) = 0;

protected:
    void Initialize(const Value& target) { Initialize({}, target); }
    void Initialize(const std::string& name, const Value& target, int priority) {
        Initialize(name, target, false, priority);
    }
    void Initialize(const std::string& name, const Value& target, bool locked = false, int priority = 0);

private:
    friend class ObjectRef;

    std::string m_Name;
    Value m_Target;
    bool m_Locked = false;
    int m_Priority = 0;
    Moment m_LastUseTime = Moment::min();
};

} // namespace qx
