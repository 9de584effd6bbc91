/*
 * Counts how often an object is handed out, tells it of each change and stamps its last use for
 * PoolBase. Records come from RefPool and go back there once their object is released.
 */
#include "framework/pool/ObjectRef.h"

#include "engine/core/FixedText.h"
#include "framework/FrameworkException.h"
#include "framework/pool/RefPool.h"

namespace qx {

std::shared_ptr<ObjectRef> ObjectRef::Create(const std::shared_ptr<ObjectBase>& obj, bool spawned) {
    if (!obj)
        throw FrameworkException(FixedText("Object is invalid."));
    auto record = RefPool::Acquire<ObjectRef>();
    record->m_Object = obj;
    record->m_SpawnCount = spawned ? 1 : 0;
    if (spawned)
        obj->OnSpawn();
    return record;
}

std::shared_ptr<ObjectBase> ObjectRef::Spawn() {
    auto object = m_Object;
    ++m_SpawnCount;
    object->m_LastUseTime = ObjectBase::Moment::clock::now();
    object->OnSpawn();
    return object;
}

void ObjectRef::Unspawn() {
    const auto object = m_Object;
    object->OnUnspawn();
    object->m_LastUseTime = ObjectBase::Moment::clock::now();
    if (m_SpawnCount == 0)
        throw FrameworkException(FixedText("Object '{0}' spawn count is less than 0."), object->Name());
    --m_SpawnCount;
}

// The object frees its target first, because RefPool::Release clears the object, and with it the
// target that its own Release may need.
void ObjectRef::Release(bool isShutdown) {
    m_Object->Release(isShutdown);
    RefPool::Release(m_Object);
}

void ObjectRef::Clear() {
    m_SpawnCount = 0;
    m_Object = nullptr;
}

} // namespace qx
