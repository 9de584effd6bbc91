/*
 * Holds the state by which a pool judges an object: its name, target, lock, priority and time of
 * last use. A derived class fills it with Initialize before the object is registered, ObjectRef
 * renews the time on each spawn and unspawn, and Clear empties it when RefPool takes the object
 * back.
 */
#include "framework/pool/ObjectBase.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

namespace qx {

const std::string& ObjectBase::Name() const {
    QX_HOOK(ObjectBase, Name);
    return m_Name;
}

const Value& ObjectBase::Target() const {
    QX_HOOK(ObjectBase, Target);
    return m_Target;
}

bool ObjectBase::Locked() const {
    QX_HOOK(ObjectBase, Locked);
    return m_Locked;
}

void ObjectBase::SetLocked(bool locked) {
    QX_HOOK(ObjectBase, SetLocked, locked);
    m_Locked = locked;
}

int ObjectBase::Priority() const {
    QX_HOOK(ObjectBase, Priority);
    return m_Priority;
}

void ObjectBase::SetPriority(int priority) {
    QX_HOOK(ObjectBase, SetPriority, priority);
    m_Priority = priority;
}

ObjectBase::Moment ObjectBase::LastUseTime() const {
    QX_HOOK(ObjectBase, LastUseTime);
    return m_LastUseTime;
}

void ObjectBase::Initialize(const std::string& name, const Value& target, bool locked, int priority) {
    QX_HOOK(ObjectBase, Initialize, name, target, locked, priority);
    if (target.IsNull())
        throw FrameworkException(FixedText("Target '{0}' is invalid."), name);
    m_Name = name;
    m_Target = target;
    m_Locked = locked;
    m_Priority = priority;
    // Idleness counts from here. Left at Moment::min(), the object would count as expired under
    // any finite cut-off.
    m_LastUseTime = Moment::clock::now();
}

bool ObjectBase::CustomCanReleaseFlag() const {
    QX_HOOK(ObjectBase, CustomCanReleaseFlag);
    return true;
}

// An override has to call this one, or the free record keeps its old name and target.
void ObjectBase::Clear() {
    QX_HOOK(ObjectBase, Clear);
    m_Name.clear();
    m_Target = {};
    m_Locked = false;
    m_Priority = 0;
    m_LastUseTime = Moment::min();
}

void ObjectBase::OnSpawn() {
    QX_HOOK(ObjectBase, OnSpawn);
}

void ObjectBase::OnUnspawn() {
    QX_HOOK(ObjectBase, OnUnspawn);
}

QX_CLASS(ObjectBase, "qx.ObjectBase", IRef) {}

} // namespace qx
