#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// The finish trigger, which reports once each time it is enabled. Its first frame picks the road's end by the boss
/// type, so it is to be enabled after the squad's set-up.
class ParkourEndController final : public Component {
public:
    /// Reports the result to the scripts.
    void ParkourEnd();

    Handle<Transform> m_BoxEffectRoot, m_SnowBoxEffectRoot; ///< For the treasure's effects; either may be null.
    Handle<SceneObject> m_RoadEnd, m_RoadEndBoss;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void InitEffect();

    bool m_IsEnter = false;
};

} // namespace qx
