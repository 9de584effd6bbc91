/*
 * Keeps the objects of one type, hands them out by name, takes them back by target and decides
 * when idle ones go. Register wraps each object in an ObjectRef, whose use count Spawn and Unspawn
 * change. Releases meet in Release(int, Filter), which collects the releasable objects, lets a
 * filter choose and passes each choice to ReleaseObject. Update starts one when the interval has
 * run out, a changed limit does so at once, and Register and Unspawn do so when the pool is over
 * capacity. Shutdown bypasses the filter.
 */
#include "framework/pool/PoolBase.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"
#include "framework/pool/RefPool.h"

#include <algorithm>

namespace qx {
namespace {

using Moment = ObjectBase::Moment;

constexpr const char* NOT_IN_POOL =
    FixedText("Can not find target in object pool '{0}', target type is '{1}', target value is '{2}'.");
static_assert(IsCompositeFormat(NOT_IN_POOL, 3));

// Turns an expire time into the latest last-use time that counts as expired: 60 gives the moment
// one minute ago. Moment::min() stands for no expiry, and the default filter tests for it.
Moment CutOff(float expireSeconds) {
    constexpr float A_CENTURY = 100 * 365.25f * 86400; // Much more would overflow the clock.
    if (expireSeconds > A_CENTURY)
        return Moment::min();
    return Moment::clock::now() -
           std::chrono::duration_cast<Moment::duration>(std::chrono::duration<double>(expireSeconds));
}

} // namespace

PoolBase::PoolBase(const Type& objectType, bool allowMultiSpawn, float autoReleaseInterval, int capacity,
                   float expireTime, int priority)
    : m_ObjectType(objectType), m_AllowMultiSpawn(allowMultiSpawn), m_AutoReleaseInterval(autoReleaseInterval),
      m_Priority(priority) {
    SetCapacity(capacity);
    SetExpireTime(expireTime);
}

void PoolBase::SetCapacity(int capacity) {
    QX_HOOK(PoolBase, SetCapacity, capacity);
    if (capacity < 0)
        throw FrameworkException(FixedText("Capacity is invalid."));
    // The new capacity is stored before Release() reads it to work out the excess. Raising it also
    // starts a release, which can drop expired objects.
    if (std::exchange(m_Capacity, capacity) != capacity)
        Release();
}

void PoolBase::SetExpireTime(float seconds) {
    QX_HOOK(PoolBase, SetExpireTime, seconds);
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0))
        throw FrameworkException(FixedText("ExpireTime is invalid."));
    if (std::exchange(m_ExpireTime, seconds) != seconds)
        Release();
}

PoolBase::Record PoolBase::FindByName(const std::string& name) const {
    QX_HOOK(PoolBase, FindByName, name);
    const auto found = std::ranges::find(m_Objects, name, [](const Record& record) { return record->Peek()->Name(); });
    return found != m_Objects.end() ? *found : nullptr;
}

PoolBase::Record PoolBase::FindByTarget(const Value& target) const {
    QX_HOOK(PoolBase, FindByTarget, target);
    const auto found =
        std::ranges::find_if(m_Objects, [&](const Record& record) { return record->Peek()->Target() == target; });
    return found != m_Objects.end() ? *found : nullptr;
}

PoolBase::Record PoolBase::RequireTarget(const Value& target, const char* message) const {
    QX_HOOK(PoolBase, RequireTarget, target, message);
    if (target.IsNull())
        throw FrameworkException(FixedText("Target is invalid."));
    if (Record record = FindByTarget(target))
        return record;
    const Object* object = target.GetObject();
    // The message passes through the hot-fix hook, so it is composed at run time.
    throw FrameworkException(Compose(message, Name(), object ? object->GetType().Name() : target.KindName(), target));
}

void PoolBase::Register(const Pooled& obj, bool spawned) {
    QX_HOOK(PoolBase, Register, obj, spawned);
    if (!obj || obj->Target().IsNull() || !obj->GetType().IsA(m_ObjectType))
        throw FrameworkException(FixedText("Object is invalid."));
    // Names and targets are both keys, so each has to be unique: a second object named "a" is
    // refused even if its target is new.
    if (FindByName(obj->Name()) || FindByTarget(obj->Target()))
        throw ArgumentError("{} has an object with the name '{}', or with its target, already", Name(), obj->Name());
    m_Objects.push_back(ObjectRef::Create(obj, spawned));
    // An object registered as not spawned may itself go here: with capacity 2 and two objects in
    // use, it is the only possible candidate for the one release due.
    if (Count() > m_Capacity)
        Release();
}

bool PoolBase::CanSpawn(const std::string& name) const {
    QX_HOOK(PoolBase, CanSpawn, name);
    const Record record = FindByName(name);
    return record && (m_AllowMultiSpawn || !record->IsInUse());
}

PoolBase::Pooled PoolBase::Spawn(const std::string& name) {
    QX_HOOK(PoolBase, Spawn, name);
    return CanSpawn(name) ? FindByName(name)->Spawn() : nullptr;
}

void PoolBase::Unspawn(const Value& target) {
    QX_HOOK(PoolBase, Unspawn, target);
    const Record record = RequireTarget(
        target, FixedText("Can't find target in pool '{0}', target type is '{1}', target value is '{2}'."));
    record->Unspawn();
    // A shared object stays until its last user returns it: after two spawns the first Unspawn
    // leaves a count of 1 and starts no release.
    if (Count() > m_Capacity && !record->IsInUse())
        Release();
}

void PoolBase::SetLocked(const Value& target, bool locked) {
    QX_HOOK(PoolBase, SetLocked, target, locked);
    RequireTarget(target, NOT_IN_POOL)->Peek()->SetLocked(locked);
}

void PoolBase::SetPriority(const Value& target, int priority) {
    QX_HOOK(PoolBase, SetPriority, target, priority);
    RequireTarget(target, NOT_IN_POOL)->Peek()->SetPriority(priority);
}

PoolBase::Objects PoolBase::GetCanReleaseObjects() const {
    QX_HOOK(PoolBase, GetCanReleaseObjects);
    Objects releasable;
    for (const Record& record : m_Objects)
        if (const Pooled& object = record->Peek();
            !record->IsInUse() && !object->Locked() && object->CustomCanReleaseFlag())
            releasable.push_back(object);
    return releasable;
}

void PoolBase::Release(int toReleaseCount, const Filter& cb) {
    QX_HOOK(PoolBase, Release, toReleaseCount, cb);
    if (!cb)
        throw FrameworkException(FixedText("Release object filter callback is invalid."));
    m_AutoReleaseTime = 0;
    Objects candidates = GetCanReleaseObjects();
    // A count below zero becomes 0, but the filter still runs so that expired objects can go: 3
    // objects with capacity 5 give -2, then 0. An object that the filter returns twice makes
    // ReleaseObject throw the second time.
    for (const Pooled& object : cb(candidates, std::max(toReleaseCount, 0), CutOff(m_ExpireTime)))
        ReleaseObject(object);
}

PoolBase::Objects PoolBase::DefaultReleaseObjectFilterCallback(Objects& candidateObjects, int toReleaseCount,
                                                               Moment expireTime) {
    QX_HOOK_STATIC(PoolBase, DefaultReleaseObjectFilterCallback, candidateObjects, toReleaseCount, expireTime);
    const auto hasExpired = [expireTime](const Pooled& object) {
        return expireTime > Moment::min() && object->LastUseTime() <= expireTime;
    };
    Objects chosen;
    // Expired objects are all chosen, whatever the count, the last registered first. They are
    // copied out before the erase below, which leaves the others for the second step.
    std::copy_if(candidateObjects.rbegin(), candidateObjects.rend(), std::back_inserter(chosen), hasExpired);
    std::erase_if(candidateObjects, hasExpired);

    // Fills up to the count from the rest: with 5 candidates, 2 of them expired, and a count of 3,
    // one more goes. With a count of 2 or less the clamp gives 0.
    const auto more = std::clamp<std::ptrdiff_t>(toReleaseCount - std::ssize(chosen), 0, std::ssize(candidateObjects));
    if (more > 0)
        std::ranges::stable_sort(candidateObjects, {}, [](const Pooled& object) {
            return std::pair(object->Priority(), object->LastUseTime());
        });
    chosen.insert(chosen.end(), candidateObjects.begin(), candidateObjects.begin() + more);
    return chosen;
}

void PoolBase::ReleaseObject(const Pooled& obj) {
    QX_HOOK(PoolBase, ReleaseObject, obj);
    if (!obj)
        throw FrameworkException(FixedText("Object is invalid."));
    const auto found = std::ranges::find(m_Objects, obj, &ObjectRef::Peek);
    if (found == m_Objects.end())
        throw FrameworkException(FixedText("Can not release object which is not found."));
    // The record leaves the list before the object's own Release runs, which may call back into
    // the pool. This copy keeps the record alive until RefPool has it.
    const Record record = *found;
    m_Objects.erase(found);
    record->Release(false);
    RefPool::Release(record);
}

void PoolBase::ReleaseAllUnused() {
    QX_HOOK(PoolBase, ReleaseAllUnused);
    Release([](Objects& candidates, int, Moment) { return candidates; });
}

void PoolBase::Update(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(PoolBase, Update, elapseSeconds, realElapseSeconds);
    m_AutoReleaseTime += realElapseSeconds;
    if (m_AutoReleaseTime >= m_AutoReleaseInterval)
        Release();
}

void PoolBase::Shutdown() {
    QX_HOOK(PoolBase, Shutdown);
    // The list is read afresh each round, so the loop also covers objects registered while others
    // are being released.
    while (!m_Objects.empty()) {
        const Record record = m_Objects.front();
        m_Objects.erase(m_Objects.begin());
        record->Release(true);
        RefPool::Release(record);
    }
}

QX_CLASS(PoolBase, "qx.PoolBase") {}

} // namespace qx
