/*
 * Keeps an enemy's effects by key and shows them, the attack at the enemy's place and the boss
 * mark on the enemy itself. The block's controller attaches this unit to a figure it spawns and
 * sets the attack effect at once, before an attack can ask for it.
 */
#include "parkour/enemies/ParkourBlockTroopUnit.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/ParkourScene.h"
#include "parkour/squad/ParkourPlayerController.h"

namespace qx {

void ParkourBlockTroopUnit::SetAttackEffect(const parkour::Effect& effect) {
    QX_HOOK(ParkourBlockTroopUnit, SetAttackEffect, effect);
    m_EffectPath["attack"] = effect;
}

void ParkourBlockTroopUnit::LoadAttackEffect(const std::string& key) {
    QX_HOOK(ParkourBlockTroopUnit, LoadAttackEffect, key);
    // The key must have been set before: operator[] adds a default-constructed Effect for one it
    // does not know. The copy lasts three seconds.
    m_EffectPath[key].ShowAt(GetTransform(), 3);
}

void ParkourBlockTroopUnit::LoadBossEffect(bool isLast) {
    QX_HOOK(ParkourBlockTroopUnit, LoadBossEffect, isLast);
    // The squad is looked up only for the last block, so the heroes of other blocks can be spawned
    // without one.
    if (isLast && parkour::Current<ParkourPlayerController>().GetBossType() == 2)
        parkour::Effect("EF_parkour_baoqi").ShowUnder(GetTransform()).GetTransform().SetLocalScale(Vector3(1));
}

void ParkourBlockTroopUnit::HandleTriggerEnter(Collider& other) {
    QX_HOOK(ParkourBlockTroopUnit, HandleTriggerEnter, other);
}

void ParkourBlockTroopUnit::HandleTriggerStay(Collider& other) {
    QX_HOOK(ParkourBlockTroopUnit, HandleTriggerStay, other);
}

void ParkourBlockTroopUnit::HandleTriggerExit(Collider& other) {
    QX_HOOK(ParkourBlockTroopUnit, HandleTriggerExit, other);
}

QX_CLASS(ParkourBlockTroopUnit, "qx.ParkourBlockTroopUnit", Component) {}

} // namespace qx
