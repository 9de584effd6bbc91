#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qx {

/// Transforms in order. Removing one takes constant time: it leaves a gap, closed when the list is next read.
class TransformList {
public:
    void Add(Transform& transform);
    void Remove(const Transform& transform);

    /// Valid until the list changes.
    const std::vector<Transform*>& Items();

private:
    void CloseGaps();

    std::vector<Transform*> m_Items;
    std::size_t m_Gaps = 0;
};

/// A scene object's place in the hierarchy and in the world. Every scene object has exactly one.
class Transform final : public Component {
public:
    /// The hierarchy is walked by recursion, so its depth has a limit.
    static constexpr int MAX_DEPTH = 500;

    Vector3 LocalPosition() const { return m_LocalPosition; }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    Vector3 LocalEulerAngles() const { return ToEulerAngles(m_LocalRotation); }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEulerAngles(degrees)); }
    void SetLocalScale(Vector3 scale);

    // In the world.
    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 Scale() const; ///< The product of the scales up to the root, which ignores skew.
    void SetPosition(Vector3 position);

    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const { return m_Parent; }

    /// Becomes the parent's last child; a root for null. Keeps either its place in the world or its local values.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);

    /// A copy, so the hierarchy may change while the caller walks it.
    std::vector<Transform*> Children() const { return m_Children.Items(); }
    int ChildCount() const { return static_cast<int>(m_Children.Items().size()); }
    Transform& Child(int index) const;

    /// The descendant at a path of names such as "Body/Head", active or not; null when there is none.
    Transform* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class TransformList;

    Transform() = default;

    bool CanBeDestroyed() const override;
    void OnRelease() override;

    TransformList& Siblings() const;
    int Height() const;
    void PlacementChanged();

    Vector3 m_LocalPosition{0};
    Quaternion m_LocalRotation{1, 0, 0, 0};
    Vector3 m_LocalScale{1};
    mutable Matrix m_LocalToWorld{1};
    mutable bool m_IsStale = false;

    Transform* m_Parent = nullptr;
    mutable TransformList m_Children;
    std::size_t m_ListIndex = 0;
};

} // namespace qx
