#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// A trigger before the finish that ends steering and freezes the camera; the squad runs on.
class ParkourStopCam final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace qx
