/*
 * Handles the hero's run through a gate. The contact reports the gate's id and the squad's size to
 * the scripts, shows the effect on the squad, closes the pair and finally destroys the gate.
 * SetBuffData must come first, since the report would otherwise carry the id 0.
 */
#include "parkour/gates/ParkourBuffUnitBase.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/Effect.h"
#include "parkour/ParkourScene.h"
#include "parkour/gates/ParkourBuffUnitRoot.h"
#include "parkour/squad/ParkourPlayerController.h"

namespace qx {

using parkour::Current;

void ParkourBuffUnitBase::OnCreate() {
    QX_HOOK(ParkourBuffUnitBase, OnCreate);
    // The weakened look stays hidden until the pair is closed.
    Required(WeakenEffect, "WeakenEffect").SetActive(false);
}

void ParkourBuffUnitBase::SetBuffData(const Buff& buff) {
    QX_HOOK(ParkourBuffUnitBase, SetBuffData, buff);
    m_BuffId = buff.id;
    // Types 2 and 4 clear the flag whatever the value, so type 2 with the value 3 gives 0. With
    // another type the sign decides: type 1 with -5 gives 0, and with 10 it keeps the initial 1.
    if (buff.algorithmType == 4 || buff.algorithmType == 2 || buff.value < 0)
        m_EffectUp = 0;
}

void ParkourBuffUnitBase::ReqParkourBuff() {
    QX_HOOK(ParkourBuffUnitBase, ReqParkourBuff);
    // The size is read before the script function runs, so the scripts are told the squad as it
    // reached the gate.
    parkour::CallScript("ParkourManager.ReqParkourBuff", m_BuffId,
                        Current<ParkourPlayerController>().GetPlayersCount());
}

void ParkourBuffUnitBase::GetBuffEffect() {
    QX_HOOK(ParkourBuffUnitBase, GetBuffEffect);
    parkour::Effect("UI_EF_BUFFXS").ShowUnder(Required(ChildObj, "ChildObj").GetTransform());
}

void ParkourBuffUnitBase::HandleTriggerEnter(Collider& other) {
    QX_HOOK(ParkourBuffUnitBase, HandleTriggerEnter, other);
    // Soldiers pass through the gate too; reacting to the hero's tag alone keeps them from each
    // sending a request.
    if (!parkour::HasTag(other, parkour::HERO_TAG))
        return;
    ReqParkourBuff();
    ParkourPlayerController& squad = Current<ParkourPlayerController>();
    squad.ShowBuffEffect(m_EffectUp);
    if (ParkourPlayerController::GetTroopMoveStatus())
        squad.ResetRoadBorder();
    // The root is looked for on the direct parent only. A gate without one is taken on its own.
    if (const Transform* parent = GetTransform().Parent())
        if (auto* pair = parent->GetSceneObject().GetComponent<ParkourBuffUnitRoot>())
            pair->SetUnitInvisible();
    GetBuffEffect();
    // The gate outlives the contact by half a second. In a pair its box is already disabled by
    // then, so the hero cannot take it again.
    GetSceneObject().DestroyAfter(0.5f);
}

void ParkourBuffUnitBase::HandleTriggerStay(Collider& other) {
    QX_HOOK(ParkourBuffUnitBase, HandleTriggerStay, other);
}

void ParkourBuffUnitBase::HandleTriggerExit(Collider& other) {
    QX_HOOK(ParkourBuffUnitBase, HandleTriggerExit, other);
}

QX_CLASS(ParkourBuffUnitBase, "qx.ParkourBuffUnitBase", Component) {
    c.Stored<&ParkourBuffUnitBase::ChildObj>("ChildObj");
    c.Stored<&ParkourBuffUnitBase::BaseEffect>("BaseEffect");
    c.Stored<&ParkourBuffUnitBase::WeakenEffect>("WeakenEffect");
}

} // namespace qx
