#pragma once

#include "engine/physics/Collider.h"

namespace qx {

/// The trigger handlers of every parkour unit: a contact begins, lasts a physics step, ends.
class IParkourUnitBase {
public:
    virtual ~IParkourUnitBase() = default;

    virtual void HandleTriggerEnter(Collider& other) = 0;
    virtual void HandleTriggerStay(Collider& other) = 0;
    virtual void HandleTriggerExit(Collider& other) = 0;
};

/// A component whose trigger contacts reach those handlers. Each kind of unit has all three, the empty ones too, so
/// that a hot fix can fill one for that kind alone.
class ParkourUnit : public Component, public IParkourUnitBase {
private:
    void OnTriggerEnter(Collider& other) final { HandleTriggerEnter(other); }
    void OnTriggerStay(Collider& other) final { HandleTriggerStay(other); }
    void OnTriggerExit(Collider& other) final { HandleTriggerExit(other); }
};

} // namespace qx
