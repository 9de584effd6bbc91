/*
 * Sends each request to the RefCollection of the record's type, which it makes on first use.
 * s_Lock guards the map of collections: a lookup gives it up before the collection does its work,
 * while ClearAll holds it throughout.
 */
#include "framework/pool/RefPool.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

#include <map>
#include <typeindex>

namespace qx {
namespace {

std::mutex s_Lock; ///< Taken before a collection's.
Immortal<std::map<std::type_index, std::shared_ptr<RefCollection>>> m_RefCollection;

} // namespace

// The shared pointer keeps the collection alive for its caller even if ClearAll drops it from the
// map meanwhile.
std::shared_ptr<RefCollection> RefPool::GetRefCollection(const std::type_info& refType) {
    const std::lock_guard lock(s_Lock);
    std::shared_ptr<RefCollection>& collection = (*m_RefCollection)[refType];
    if (!collection)
        collection = std::make_shared<RefCollection>(refType);
    return collection;
}

std::shared_ptr<RefCollection> RefPool::GetRefCollection(const Type* refType) {
    // Acquire and Add read refType->makeShared only after this check has passed.
    if (!refType || !refType->IsA(TypeOf<IRef>()) || !refType->makeShared)
        throw FrameworkException(FixedText("RefType is invalid."));
    return GetRefCollection(refType->Native());
}

int RefPool::Count() {
    QX_HOOK_STATIC(RefPool, Count);
    const std::lock_guard lock(s_Lock);
    return static_cast<int>(m_RefCollection->size());
}

std::shared_ptr<IRef> RefPool::Acquire(const Type* refType) {
    QX_HOOK_STATIC(RefPool, Acquire, refType);
    return GetRefCollection(refType)->Acquire(refType->makeShared);
}

void RefPool::Release(const std::shared_ptr<IRef>& refObj) {
    QX_HOOK_STATIC(RefPool, Release, refObj);
    const IRef& record = Required(refObj, "refObj");
    // typeid on a reference gives the run-time class, so an object passed in through a base
    // pointer goes to the list of its derived class.
    GetRefCollection(typeid(record))->Release(refObj);
}

void RefPool::Add(const Type* refType, int count) {
    QX_HOOK_STATIC(RefPool, Add, refType, count);
    GetRefCollection(refType)->Add(refType->makeShared, count);
}

void RefPool::Remove(const Type* refType, int count) {
    QX_HOOK_STATIC(RefPool, Remove, refType, count);
    GetRefCollection(refType)->Remove(count);
}

void RefPool::RemoveAll(const Type* refType) {
    QX_HOOK_STATIC(RefPool, RemoveAll, refType);
    GetRefCollection(refType)->RemoveAll();
}

void RefPool::ClearAll() {
    QX_HOOK_STATIC(RefPool, ClearAll);
    const std::lock_guard lock(s_Lock);
    // Records in use are not touched; when released later, they go to a new collection whose
    // counters started from zero.
    for (const auto& [type, collection] : *m_RefCollection)
        collection->RemoveAll();
    m_RefCollection->clear();
}

QX_CLASS(IRef, "qx.IRef") {
    c.Interface();
}

} // namespace qx
