/*
 * Handles the squad's arrival at the finish. On its first frame it shows one of two road ends by
 * the squad's boss type, with treasure effects on the normal one. Later the first hero to touch
 * the trigger reports the outcome to the scripts and stops the squad.
 */
#include "parkour/view/ParkourEndController.h"

#include "engine/physics/Collider.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/Effect.h"
#include "parkour/ParkourScene.h"
#include "parkour/squad/ParkourPlayerController.h"

namespace qx {

using parkour::Current;

void ParkourEndController::OnEnable() {
    QX_HOOK(ParkourEndController, OnEnable);
    m_IsEnter = false;
}

void ParkourEndController::OnFirstFrame() {
    QX_HOOK(ParkourEndController, OnFirstFrame);
    const bool isNormal = Current<ParkourPlayerController>().GetBossType() == 1;
    if (isNormal)
        InitEffect();
    // Both road ends go through Required whichever is shown, while an effect root that is null is
    // just skipped.
    Required(m_RoadEnd, "m_RoadEnd").SetActive(isNormal);
    Required(m_RoadEndBoss, "m_RoadEndBoss").SetActive(!isNormal);
}

void ParkourEndController::InitEffect() {
    QX_HOOK(ParkourEndController, InitEffect);
    if (m_BoxEffectRoot)
        parkour::Effect("EF_UI_parkour_baoxiang").ShowUnder(*m_BoxEffectRoot);
    if (m_SnowBoxEffectRoot)
        parkour::Effect("EF_UI_parkour_baoxiang01").ShowUnder(*m_SnowBoxEffectRoot);
}

void ParkourEndController::OnTriggerEnter(Collider& other) {
    QX_HOOK(ParkourEndController, OnTriggerEnter, other);
    // The tag is tested first, so another collider does not use up the one report. The first hero
    // sets the flag, and those behind it return here.
    if (!parkour::HasTag(other, parkour::HERO_TAG) || std::exchange(m_IsEnter, true))
        return;
    ParkourPlayerController& squad = Current<ParkourPlayerController>();
    ParkourEnd();
    squad.SetIsMove(false);
}

void ParkourEndController::ParkourEnd() {
    QX_HOOK(ParkourEndController, ParkourEnd);
    const int count = Current<ParkourPlayerController>().GetPlayersCount();
    // Survivors decide the outcome: 12 players left report WON with 12, none left report LOST with
    // 0.
    parkour::CallScript("ParkourManager.ShowParkourEnd", count > 0 ? parkour::WON : parkour::LOST, count);
}

QX_CLASS(ParkourEndController, "qx.ParkourEndController", Component) {
    c.Stored<&ParkourEndController::m_BoxEffectRoot>("m_BoxEffectRoot");
    c.Stored<&ParkourEndController::m_SnowBoxEffectRoot>("m_SnowBoxEffectRoot");
    c.Stored<&ParkourEndController::m_RoadEnd>("m_RoadEnd");
    c.Stored<&ParkourEndController::m_RoadEndBoss>("m_RoadEndBoss");
}

} // namespace qx
