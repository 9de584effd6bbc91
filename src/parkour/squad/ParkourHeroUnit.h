#pragma once

#include "parkour/squad/ParkourPlayerUnitBase.h"

namespace qx {

/// The squad's hero, who starts one battle with each enemy block.
class ParkourHeroUnit final : public ParkourPlayerUnitBase {
public:
    void HandleTriggerEnter(Collider& other) override;
    void HandleTriggerStay(Collider& other) override;

    void ReqParkourBattle();

    /// Hides the block that was fought last, if any.
    void ExeInvisible();

private:
    bool m_IsStay = false;    ///< From a battle's start until the next block's start trigger.
    Handle<Collider> m_Other; ///< The enemy whose touch started the battle.
};

} // namespace qx
