#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// Calls a callback for each kind of contact of its object, without naming the other collider.
class ColliderListener final : public Component {
public:
    std::function<void()> OnTriggerEnterCB, OnTriggerExitCB, OnTriggerStayCB;
    std::function<void()> OnCollisionEnterCB, OnCollisionExitCB, OnCollisionStayCB;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionExit(Collider& other) override;
    void OnCollisionStay(Collider& other) override;
};

} // namespace qx
