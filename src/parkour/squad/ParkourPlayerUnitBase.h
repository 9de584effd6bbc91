#pragma once

#include "engine/physics/RigidBody.h"
#include "parkour/IParkourUnitBase.h"

namespace qx {

/// A member of the squad. The hero is pinned to the squad's root; running soldiers drift towards it, and their
/// colliders push them apart without giving them speed.
class ParkourPlayerUnitBase : public ParkourUnit {
public:
    void HandleTriggerEnter(Collider& other) override;
    void HandleTriggerStay(Collider& other) override;
    void HandleTriggerExit(Collider& other) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Handle<RigidBody> _rigidbody;
};

} // namespace qx
