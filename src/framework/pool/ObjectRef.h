#pragma once

#include "framework/pool/ObjectBase.h"

namespace qx {

/// A pool's record of one object: how many times it is handed out now.
class ObjectRef final : public IRef {
public:
    static std::shared_ptr<ObjectRef> Create(const std::shared_ptr<ObjectBase>& obj, bool spawned);

    int SpawnCount() const { return m_SpawnCount; }
    bool IsInUse() const { return m_SpawnCount > 0; }

    const std::shared_ptr<ObjectBase>& Peek() const { return m_Object; }
    std::shared_ptr<ObjectBase> Spawn();
    void Unspawn();

    /// Releases the object and gives it to RefPool.
    void Release(bool isShutdown);

    void Clear() override;

private:
    std::shared_ptr<ObjectBase> m_Object;
    int m_SpawnCount = 0;
};

} // namespace qx
