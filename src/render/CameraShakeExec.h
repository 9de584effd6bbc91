#pragma once

#include "engine/core/Sole.h"
#include "engine/scene/Component.h"

namespace qx {

/// Does the shaking, on the main camera's object, which must rest at local (0, 0, 0).
class CameraShakeExec final : public Component {
public:
    /// A shake that shrinks from `radius` to nothing in `time` seconds. It replaces one under way; without a main
    /// camera nothing happens.
    static void Begin(float time, float radius);

    /// Switches it off.
    void Init();

private:
    void OnFrame() override;

    static inline SoleHandle<CameraShakeExec> s_CameraShake;

    float m_MaxTime = 0, m_Radius = 0;
    float m_CurTime = 0; ///< What is left.
};

} // namespace qx
