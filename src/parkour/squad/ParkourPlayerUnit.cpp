/*
 * Gives a soldier its effects and its death. The controller attaches the unit and calls Settings
 * with a callback that strikes it from the squad's list. From then on trigger contacts drive it:
 * water or a trap leads through RemoveExe to its removal, and a road edge narrows the borders of
 * the whole squad. The effects are kept in one static map, shared by all soldiers and looked up by
 * key.
 */
#include "parkour/squad/ParkourPlayerUnit.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/ManagerFacade.h"
#include "parkour/ParkourScene.h"
#include "parkour/squad/ParkourPlayerController.h"
#include "sound/SoundManager.h"

namespace qx {

using parkour::Current;
using parkour::Effect;

// Every new soldier writes the same four entries again, which changes nothing for the others. The
// "attack" entry is not among them and comes from SetAttackEffect.
void ParkourPlayerUnit::OnCreate() {
    QX_HOOK(ParkourPlayerUnit, OnCreate);
    s_EffectPath["shuihua"] = Effect("parkour_shuihua");
    s_EffectPath["xue"] = Effect("parkour_xue");
    s_EffectPath["buff_up"] = Effect("UI_EF_BUFF_up");
    s_EffectPath["buff_down"] = Effect("UI_EF_BUFF_down");
    Sign(Effect("parkour_smoke").ShowUnder(GetTransform()));
}

void ParkourPlayerUnit::Settings(const Callback& callback, const ParkourFigure::Inst& inst) {
    QX_HOOK(ParkourPlayerUnit, Settings, callback, inst);
    m_Callback = callback;
    m_SelfInst = inst;
}

void ParkourPlayerUnit::SetAttackEffect(const Effect& effect) {
    QX_HOOK(ParkourPlayerUnit, SetAttackEffect, effect);
    s_EffectPath["attack"] = effect;
}

SceneObject& ParkourPlayerUnit::Sign(SceneObject& effect) const {
    QX_HOOK(ParkourPlayerUnit, Sign, effect);
    effect.SetName(fmt::format("{}_{}", effect.Name(), GetSceneObject().GetId().index));
    return effect;
}

void ParkourPlayerUnit::LoadAttackEffect(const std::string& key) {
    QX_HOOK(ParkourPlayerUnit, LoadAttackEffect, key);
    // Looking up an unknown key adds a default Effect to the shared map, so the key should be one
    // that OnCreate or SetAttackEffect has stored. The duration is the wait time given to
    // SetNormalData.
    s_EffectPath[key].ShowAt(GetTransform(), Current<ParkourPlayerController>().GetPlayEffectTimes());
}

void ParkourPlayerUnit::LoadBuffEffect(int value) {
    QX_HOOK(ParkourPlayerUnit, LoadBuffEffect, value);
    Sign(s_EffectPath[value != 0 ? "buff_up" : "buff_down"].ShowUnder(GetTransform())).DestroyAfter(1);
}

void ParkourPlayerUnit::LoadEffect(const std::string& key, float time) {
    QX_HOOK(ParkourPlayerUnit, LoadEffect, key, time);
    Sign(s_EffectPath[key].ShowAt(GetTransform(), time));
}

void ParkourPlayerUnit::HandleTriggerEnter(Collider& other) {
    QX_HOOK_OVERRIDE(ParkourPlayerUnit, ParkourPlayerUnitBase, HandleTriggerEnter, other);
    // Water is tested first, so a collider with both tags counts as water. A road edge matters
    // only during a run.
    if (const bool isWater = parkour::HasTag(other, parkour::WATER_TAG);
        isWater || parkour::HasTag(other, parkour::TRAP_TAG)) {
        // Shown before the removal, because the effect is placed by the soldier's transform.
        LoadEffect(isWater ? "shuihua" : "xue", 3);
        RemoveExe();
    } else if (parkour::HasTag(other, parkour::ROAD_TAG) && ParkourPlayerController::GetTroopMoveStatus()) {
        Current<ParkourPlayerController>().RefreshRoadBorder();
    }
}

// The order matters: the callback takes the soldier off the list before the count is reported, so
// the last death of a squad reports 0.
void ParkourPlayerUnit::RemoveExe() {
    QX_HOOK(ParkourPlayerUnit, RemoveExe);
    // Lifts a narrowing, which this soldier may have caused. The next soldier to enter a road
    // collider sets it again from the squad's position then.
    if (ParkourPlayerController::GetTroopMoveStatus())
        Current<ParkourPlayerController>().ResetRoadBorder();
    if (m_Callback)
        m_Callback(m_SelfInst);
    ParkourFigure::Remove(m_SelfInst); // So a second trap of this step no longer finds it.
    // Scripts that never started the sound manager get a silent death, and the run goes on.
    if (const auto* sound = dynamic_cast<const SoundManager*>(&ManagerFacade::SoundManager());
        sound && sound->IsInitialised())
        ManagerFacade::SoundManager().PlaySound("Fight", "event:/Fight/Fight_SoldierDie");
    RefreshRemainSoldierCount();
}

void ParkourPlayerUnit::RefreshRemainSoldierCount() {
    QX_HOOK(ParkourPlayerUnit, RefreshRemainSoldierCount);
    parkour::CallScript("ParkourManager.RefreshRemainSoldierCount",
                        Current<ParkourPlayerController>().GetPlayersCount());
}

QX_CLASS(ParkourPlayerUnit, "qx.ParkourPlayerUnit", ParkourPlayerUnitBase) {}

} // namespace qx
