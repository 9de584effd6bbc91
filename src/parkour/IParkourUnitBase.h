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

/// A component whose trigger contacts reach those handlers, which do nothing until they are replaced.
class ParkourUnit : public Component, public IParkourUnitBase {
public:
    void HandleTriggerEnter(Collider&) override {}
    void HandleTriggerStay(Collider&) override {}
    void HandleTriggerExit(Collider&) override {}

private:
    void OnTriggerEnter(Collider& other) final { HandleTriggerEnter(other); }
    void OnTriggerStay(Collider& other) final { HandleTriggerStay(other); }
    void OnTriggerExit(Collider& other) final { HandleTriggerExit(other); }
};

} // namespace qx
