/*
 * Places objects in the hierarchy and computes where they are in the world. Local values are the
 * source; the world matrix is a cache, marked stale down the whole subtree on a change and rebuilt
 * when next read. Each transform sits in exactly one TransformList, its parent's children or the
 * scene's roots, and remembers its index there so that it can be removed without a search.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

#include <glm/gtc/quaternion.hpp>

namespace qx {
namespace {

/// Nothing can be undone of a scale of 0, so that gives 0.
Vector3 Unscale(Vector3 value, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

} // namespace

void TransformList::Add(Transform& transform) {
    // Keeps a list that is changed often but rarely read from filling up with gaps: with 3 gaps in
    // 5 slots, 6 > 5 closes them.
    if (m_Gaps * 2 > m_Items.size())
        CloseGaps();
    transform.m_ListIndex = m_Items.size();
    m_Items.push_back(&transform);
}

void TransformList::Remove(const Transform& transform) {
    if (transform.m_ListIndex + 1 == m_Items.size())
        return m_Items.pop_back();
    // The others keep their indices for now. Removing B from A, B, C leaves A, null, C; the next
    // read closes this to A, C and renumbers C from 2 to 1.
    m_Items[transform.m_ListIndex] = nullptr;
    ++m_Gaps;
}

const std::vector<Transform*>& TransformList::Items() {
    CloseGaps();
    return m_Items;
}

void TransformList::CloseGaps() {
    if (std::exchange(m_Gaps, 0) > 0) {
        std::erase(m_Items, nullptr);
        for (std::size_t i = 0; i < m_Items.size(); ++i)
            m_Items[i]->m_ListIndex = i;
    }
}

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_LocalPosition, position) != position)
        PlacementChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    m_LocalRotation = glm::normalize(rotation);
    PlacementChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale)
        PlacementChanged();
}

Quaternion Transform::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

Vector3 Transform::Scale() const {
    return m_Parent ? m_Parent->Scale() * m_LocalScale : m_LocalScale;
}

void Transform::SetPosition(Vector3 position) {
    // Under an unrotated root at x = 10 with scale 2, the world x = 14 becomes the local x = (14 -
    // 10) / 2 = 2.
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

const Matrix& Transform::LocalToWorld() const {
    // A stale transform implies stale descendants, so a fresh matrix can be returned without
    // looking at the ancestors.
    if (std::exchange(m_IsStale, false)) {
        Matrix local = glm::mat4_cast(m_LocalRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= m_LocalScale[axis];
        local[3] = Vector4(m_LocalPosition, 1);
        m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
    }
    return m_LocalToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in the reverse of the order in which they are applied.
    // Going step by step instead of inverting the matrix also copes with a scale of 0.
    return Unscale(glm::inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void Transform::PlacementChanged() {
    // Marked before the components are told, so that one reading the world matrix gets the new
    // one. The lists are walked in place: OnPlacementChanged must not attach, detach or reparent.
    m_IsStale = true;
    for (Component* component : GetSceneObject().m_Components)
        component->OnPlacementChanged();
    for (Transform* child : m_Children.Items())
        child->PlacementChanged();
}

TransformList& Transform::Siblings() const {
    return m_Parent ? m_Parent->m_Children : *SceneObject::s_Roots;
}

int Transform::Height() const {
    int height = 0;
    for (const Transform* child : m_Children.Items())
        height = std::max(height, child->Height());
    return height + 1;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == m_Parent)
        return;
    if (GetSceneObject().IsDying() || (parent && parent->GetSceneObject().IsDying()))
        throw Error("cannot change the parent of '{}': it or its new parent is being destroyed", Name());
    // Counts the levels of this subtree plus the new parent and all its ancestors. A subtree of
    // height 3 fits under a parent on level 497, but on level 498 it would reach 501. Nothing has
    // been changed yet if this throws.
    int depth = Height();
    for (const Transform* ancestor = parent; ancestor; ancestor = ancestor->m_Parent)
        if (ancestor == this || ++depth > MAX_DEPTH)
            throw ArgumentError("cannot put '{}' under '{}': {}", Name(), parent->Name(),
                                ancestor == this ? "it would be its own ancestor" : "the hierarchy would be too deep");

    // The world values are still computed through the old parent, so this must run before m_Parent
    // changes.
    if (keepWorldPlacement) {
        m_LocalPosition = parent ? parent->InverseTransformPoint(Position()) : Position();
        m_LocalRotation = parent ? glm::inverse(parent->Rotation()) * Rotation() : Rotation();
        m_LocalScale = parent ? Unscale(Scale(), parent->Scale()) : Scale();
    }
    // Siblings() follows m_Parent: it gives the old list here and the new one after the
    // assignment. Activity is refreshed last because its handlers should see the finished move.
    Siblings().Remove(*this);
    m_Parent = parent;
    Siblings().Add(*this);
    PlacementChanged();
    GetSceneObject().RefreshActivity();
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw ArgumentError("'{}' has {} children, and none at index {}", Name(), ChildCount(), index);
    return *m_Children.Items()[index];
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // A match that leads nowhere does not end the search: if two children are named "Body" and
    // only the second has a "Head", "Body/Head" still finds it.
    for (Transform* child : m_Children.Items())
        if (child->Name() == path.substr(0, slash))
            if (Transform* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1)))
                return found;
    return nullptr;
}

bool Transform::CanBeDestroyed() const {
    return GetSceneObject().IsDying();
}

void Transform::OnRelease() {
    Siblings().Remove(*this);
    m_Parent = nullptr;
    // Children still here are in the middle of their own destruction, from which this one was called.
    for (Transform* child : Children()) {
        // Each child moves to the list of roots, so that its own release finds a valid list and
        // index instead of a parent that is gone. Remove comes first because Add overwrites the
        // index.
        m_Children.Remove(*child);
        child->m_Parent = nullptr;
        child->Siblings().Add(*child);
    }
}

QX_CLASS(Transform, "Engine.Transform", Component) {
    c.Property<&Transform::Position, &Transform::SetPosition>("position");
    c.Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition");
    c.Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles");
    c.Property<&Transform::LocalScale, &Transform::SetLocalScale>("localScale");
    c.Property(
        "parent", [](Transform& self) { return self.Parent(); },
        [](Transform& self, Transform* parent) { self.SetParent(parent); });
    c.Property<&Transform::Children>("children");
    // A method pointer carries no default arguments, so keepWorldPlacement has no default here,
    // while setting the property above keeps the place in the world.
    c.Method<&Transform::SetParent>("SetParent");
    c.Method<&Transform::Find>("Find");
}

} // namespace qx
