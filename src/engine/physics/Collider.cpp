/*
 * Works out the half sizes of box and capsule colliders for the physics, hands each collider to it
 * when enabled, and registers their fields for scripts.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/script/Registry.h"

namespace qx {

void Collider::OnEnable() {
    Physics::Add(*this);
}

// The sign of a size does not count: -2 at scale 1 gives a half size of 1.
Collider::Volume BoxCollider::GetVolume(Vector3 scale) const {
    return {Kind::Box, glm::abs(size) * scale / 2.f};
}

Collider::Volume CapsuleCollider::GetVolume(Vector3 scale) const {
    // The wider axis decides, as the cross-section stays round. With radius 0.5, height 1 and
    // scale (1, 1, 2), all three half sizes become 1: a sphere.
    const float across = std::abs(radius) * std::max(scale.x, scale.z);
    return {Kind::Capsule, {across, std::max(std::abs(height) * scale.y / 2, across), across}};
}

QX_CLASS(Collider, "Engine.Collider", Component) {
    c.StoredField<&Collider::isTrigger>("isTrigger");
    c.StoredField<&Collider::center>("center");
}

QX_CLASS(BoxCollider, "Engine.BoxCollider", Collider) {
    c.StoredField<&BoxCollider::size>("size");
}

QX_CLASS(CapsuleCollider, "Engine.CapsuleCollider", Collider) {
    c.StoredField<&CapsuleCollider::radius>("radius");
    c.StoredField<&CapsuleCollider::height>("height");
}

} // namespace qx
