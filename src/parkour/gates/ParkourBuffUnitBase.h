#pragma once

#include "parkour/IParkourUnitBase.h"
#include "parkour/ParkourRecords.h"

namespace qx {

/// One gate, with a trigger box on its own object. It tells the scripts that the hero took it; they decide the outcome.
class ParkourBuffUnitBase final : public ParkourUnit {
public:
    void SetBuffData(const Buff& buff);
    void ReqParkourBuff();
    void GetBuffEffect();

    void HandleTriggerEnter(Collider& other) override;
    void HandleTriggerStay(Collider& other) override;
    void HandleTriggerExit(Collider& other) override;

    Handle<SceneObject> ChildObj;     ///< Its visual and icon root.
    Handle<SceneObject> BaseEffect;   ///< The normal look.
    Handle<SceneObject> WeakenEffect; ///< The look once its pair is used.

private:
    void OnCreate() override;

    int m_BuffId = 0;
    int m_EffectUp = 1;
};

} // namespace qx
