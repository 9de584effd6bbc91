#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// Shakes the main camera once each time it is enabled.
class CameraShake final : public Component {
private:
    friend struct Description<CameraShake>;

    void OnFrame() override;

    float m_Time = 0.2f;
    float m_Radius = 0.2f;
};

} // namespace qx
