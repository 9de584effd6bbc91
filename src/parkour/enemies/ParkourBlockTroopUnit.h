#pragma once

#include "parkour/Effect.h"
#include "parkour/IParkourUnitBase.h"

#include <map>

namespace qx {

class ParkourBlockUnitBase : public ParkourUnit {};

/// An enemy. It handles no contact itself: it is what the squad's hero runs into.
class ParkourBlockTroopUnit final : public ParkourBlockUnitBase {
public:
    void SetAttackEffect(const parkour::Effect& effect);
    void LoadAttackEffect(const std::string& key);

    /// Marks the last block's hero in a level of boss type 2.
    void LoadBossEffect(bool isLast);

    void HandleTriggerEnter(Collider& other) override;
    void HandleTriggerStay(Collider& other) override;
    void HandleTriggerExit(Collider& other) override;

private:
    std::map<std::string, parkour::Effect> m_EffectPath;
};

} // namespace qx
