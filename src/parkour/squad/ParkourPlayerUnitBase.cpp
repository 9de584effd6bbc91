/*
 * Keeps the members of the squad in place under its root. Each frame pins or pulls the member by
 * its local position and sets it upright, and each physics step clears its velocity. The trigger
 * handlers do nothing here and are there to be overridden.
 */
#include "parkour/squad/ParkourPlayerUnitBase.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/ParkourScene.h"
#include "parkour/squad/ParkourPlayerController.h"

namespace qx {

void ParkourPlayerUnitBase::OnFirstFrame() {
    QX_HOOK(ParkourPlayerUnitBase, OnFirstFrame);
    // InitPlayers attaches the unit before AddBody gives the object its body, so an earlier
    // look-up could miss it.
    _rigidbody = GetSceneObject().GetComponent<RigidBody>();
}

void ParkourPlayerUnitBase::OnFrame() {
    QX_HOOK(ParkourPlayerUnitBase, OnFrame);
    constexpr float DRIFT_SPEED = 3;
    Transform& transform = GetTransform();
    if (parkour::HasTag(*this, parkour::HERO_TAG)) {
        transform.SetLocalPosition({});
    } else if (ParkourPlayerController::GetTroopMoveStatus()) {
        // At 0.02 s a frame the step is 0.06. A soldier 0.3 away is scaled by 1 - 0.06 / 0.3 = 0.8
        // and ends 0.24 away. One within a step goes straight to the origin, which avoids both
        // overshooting and dividing by a zero distance.
        const float distance = glm::length(transform.LocalPosition()), step = Time::Delta() * DRIFT_SPEED;
        transform.SetLocalPosition(distance > step ? transform.LocalPosition() * (1 - step / distance) : Vector3(0));
    }
    if (const Quaternion upright(1, 0, 0, 0); transform.LocalRotation() != upright)
        transform.SetLocalRotation(upright);
}

void ParkourPlayerUnitBase::OnPhysicsStep() {
    QX_HOOK(ParkourPlayerUnitBase, OnPhysicsStep);
    // The handle is empty until the first frame has run.
    if (_rigidbody)
        _rigidbody->SetVelocity({});
}

void ParkourPlayerUnitBase::HandleTriggerEnter(Collider& other) {
    QX_HOOK(ParkourPlayerUnitBase, HandleTriggerEnter, other);
}

void ParkourPlayerUnitBase::HandleTriggerStay(Collider& other) {
    QX_HOOK(ParkourPlayerUnitBase, HandleTriggerStay, other);
}

void ParkourPlayerUnitBase::HandleTriggerExit(Collider& other) {
    QX_HOOK(ParkourPlayerUnitBase, HandleTriggerExit, other);
}

QX_CLASS(ParkourPlayerUnitBase, "qx.ParkourPlayerUnitBase", Component) {}

} // namespace qx
