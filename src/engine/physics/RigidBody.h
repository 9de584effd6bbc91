#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qx {

/// Lets the physics move its object, by the object's first solid collider or else its first trigger. Bodies are all
/// equally heavy, slide without friction and do not spin; there is no gravity.
class RigidBody final : public Component {
public:
    /// In units a second.
    Vector3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector3 velocity);

    /// Its velocity cannot carry it through a solid collider, however thin.
    bool continuous = false;

private:
    friend class Physics;

    Vector3 m_Velocity{0};
    std::uint64_t m_LastStep = 0; ///< The last that moved it.
};

} // namespace qx
