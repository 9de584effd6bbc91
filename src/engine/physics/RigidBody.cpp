/*
 * Guards the velocity that a physics step hands to a running component's body and afterwards
 * overwrites with the solver's result.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/script/Registry.h"

namespace qx {

void RigidBody::SetVelocity(Vector3 velocity) {
    // A NaN fails the range's comparisons, so it is refused as well.
    if (!Physics::IsInRange(velocity))
        throw ArgumentError("'{}' cannot move at ({}, {}, {})", Name(), velocity.x, velocity.y, velocity.z);
    m_Velocity = velocity;
}

QX_CLASS(RigidBody, "Engine.RigidBody", Component) {
    c.StoredProperty<&RigidBody::Velocity, &RigidBody::SetVelocity>("velocity");
    c.StoredField<&RigidBody::continuous>("continuous");
}

} // namespace qx
