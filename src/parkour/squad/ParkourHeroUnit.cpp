/*
 * Drives a battle from the hero's trigger contacts. Entering a block's start trigger arms the
 * hero; the first enemy touched after that stops the squad, starts the attack on both sides and
 * sends the request to the scripts. m_IsStay limits this to one battle per arming, and m_Other
 * leads from the touched enemy back to its block, for the request and for hiding the block later.
 */
#include "parkour/squad/ParkourHeroUnit.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/ParkourScene.h"
#include "parkour/enemies/ParkourBlockController.h"
#include "parkour/squad/ParkourPlayerController.h"

namespace qx {
namespace {

using parkour::Current;

// The start trigger carries the enemies' tag, so these object names are what tells a trigger from
// an enemy. Under another name it would no longer arm the hero and would itself count as an enemy.
constexpr std::string_view START_TRIGGER = "BoxColliderStart", END_TRIGGER = "BoxColliderEnd";

/// The block among the enemy's object and its parents, or null.
ParkourBlockTroopsController* BlockOf(const Handle<Collider>& enemy) {
    // The search begins at the enemy's own object; an enemy that is unset or gone ends it at once.
    for (const Transform* above = enemy ? &enemy->GetTransform() : nullptr; above; above = above->Parent())
        if (auto* block = above->GetSceneObject().GetComponent<ParkourBlockTroopsController>())
            return block;
    return nullptr;
}

} // namespace

void ParkourHeroUnit::HandleTriggerEnter(Collider& other) {
    QX_HOOK_OVERRIDE(ParkourHeroUnit, ParkourPlayerUnitBase, HandleTriggerEnter, other);
    if (!parkour::HasTag(other, parkour::TROOP_TAG) || other.Name() != START_TRIGGER)
        return;
    // Without this the latch of the last battle would hold, and the hero would run through the
    // next block without a fight.
    m_IsStay = false;
    ParkourPlayerController& squad = Current<ParkourPlayerController>();
    squad.MoveToTroops(true);
    squad.SetIsSideMove(false);
}

void ParkourHeroUnit::HandleTriggerStay(Collider& other) {
    QX_HOOK_OVERRIDE(ParkourHeroUnit, ParkourPlayerUnitBase, HandleTriggerStay, other);
    // The stay event comes again while the contact lasts, so an enemy that the hero already
    // overlaps when the latch is cleared still starts the battle.
    if (m_IsStay || !parkour::HasTag(other, parkour::TROOP_TAG) || other.Name() == START_TRIGGER ||
        other.Name() == END_TRIGGER)
        return;
    // Latched first: should a step below fail, the attack and its effects do not start anew in every physics step.
    m_Other = other;
    m_IsStay = true;

    ParkourPlayerController& squad = Current<ParkourPlayerController>();
    squad.SetIsMove(false);
    squad.PlayAni("b_attack");
    squad.PlayHeroAni("b_attack");

    // The block is looked up by the name of the enemy's direct parent, so enemies must hang
    // directly below their block, and the block must have had its row.
    const Transform* parent = other.GetTransform().Parent();
    auto& block = Current<ParkourBlockController>().GetNpcPlayerController(parent ? parent->Name() : "");
    block.PlayAniAttack();
    block.PlayHeroAniAttack();
    // Relies on m_Other, which was set above.
    ReqParkourBattle();
}

void ParkourHeroUnit::ReqParkourBattle() {
    QX_HOOK(ParkourHeroUnit, ReqParkourBattle);
    const ParkourBlockTroopsController* block = BlockOf(m_Other);
    if (!block)
        throw Error("cannot ask for a battle: the hero has touched no enemy of a block");
    const ParkourPlayerController& squad = Current<ParkourPlayerController>();
    // The block is identified to the scripts by its soldier id, not by its NPC id.
    parkour::CallScript("ParkourManager.ReqParkourBattle", squad.GetPlayersCount(),
                        Current<ParkourBlockController>().GetNpcSoliderId(block->Name()), squad.GetPlayEffectTimes());
}

void ParkourHeroUnit::ExeInvisible() {
    QX_HOOK(ParkourHeroUnit, ExeInvisible);
    // The enemies below the block disappear with it. The block is not destroyed, and m_Other stays
    // set, so a repeated call finds the same block.
    if (const ParkourBlockTroopsController* block = BlockOf(m_Other))
        block->GetSceneObject().SetActive(false);
}

QX_CLASS(ParkourHeroUnit, "qx.ParkourHeroUnit", ParkourPlayerUnitBase) {}

} // namespace qx
