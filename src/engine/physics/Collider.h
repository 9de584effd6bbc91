#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qx {

/// Gives its object a shape that touches others. Without a RigidBody beside it, it is never pushed, and only touches
/// colliders that have one. Changes count from the next physics step.
class Collider : public Component {
public:
    enum class Kind { Box, Capsule };

    struct Volume {
        Kind kind;
        Vector3 halfSize; ///< A capsule's x and z are its radius.
        bool operator==(const Volume&) const = default;
    };

    /// Its shape on an object of that scale, which is not negative.
    virtual Volume GetVolume(Vector3 scale) const = 0;

    bool isTrigger = false; ///< A trigger reports contacts and stops nothing.
    Vector3 center{0};

private:
    friend class Physics;

    void OnEnable() final;

    bool m_IsSimulated = false;
};

class BoxCollider final : public Collider {
public:
    Volume GetVolume(Vector3 scale) const override;

    Vector3 size{1};
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    Volume GetVolume(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 1; ///< With both caps; it counts as at least the diameter.
};

} // namespace qx
