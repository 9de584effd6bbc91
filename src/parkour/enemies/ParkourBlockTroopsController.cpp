/*
 * Builds an enemy block from its row of data and plays its attack. SetNormalData stores the row,
 * flips the triggers and spawns the figures, soldiers first and then the hero. The spawned figures
 * are remembered, and the two attack methods, called when the squad's hero touches an enemy, work
 * on those.
 */
#include "parkour/enemies/ParkourBlockTroopsController.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/ParkourScene.h"
#include "parkour/enemies/ParkourBlockTroopUnit.h"
#include "parkour/squad/ParkourSquareUtil.h"

namespace qx {

void ParkourBlockTroopsController::OnCreate() {
    QX_HOOK(ParkourBlockTroopsController, OnCreate);
    RefreshBoxCollider();
}

void ParkourBlockTroopsController::SetNormalData(const NpcData& data) {
    QX_HOOK(ParkourBlockTroopsController, SetNormalData, data);
    m_NpcId = data.npcId;
    m_Count = data.num;
    m_Path = data.soliderAbPath;
    m_SoliderId = data.soliderId;
    m_HeroAbPath = data.heroAbPath;
    m_HeroId = data.heroId;
    m_Type = data.type;
    m_IsLast = data.isLast;
    RefreshBoxCollider();
    // This comes after the fields are stored because the spawning reads them, down to the type for
    // the attack effect and the last-block flag for the boss mark. Before that, the count would
    // still be its default of 16.
    InitSquare();
}

void ParkourBlockTroopsController::RefreshBoxCollider() {
    QX_HOOK(ParkourBlockTroopsController, RefreshBoxCollider);
    // Each trigger is flipped from its own state, not set to a common one. One saved as active
    // goes off at creation, on with the first row and off again with a second, so the number of
    // calls matters.
    for (SceneObject* trigger :
         {&Required(m_ColliderStart, "m_ColliderStart"), &Required(m_ColliderEnd, "m_ColliderEnd")})
        trigger->SetActive(!trigger->IsActiveSelf());
}

void ParkourBlockTroopsController::InitSquare() {
    QX_HOOK(ParkourBlockTroopsController, InitSquare);
    // A count of 0 or less spawns the hero alone.
    for (int i = 0; i < m_Count; ++i)
        InitPlayers(m_Path, ParkourSquareUtil::GetNpcPositionByIndex(i));
    InitHero(m_HeroAbPath, {0, -1, 0});
}

void ParkourBlockTroopsController::InitPlayers(const std::string& path, Vector3 newPos) {
    QX_HOOK(ParkourBlockTroopsController, InitPlayers, path, newPos);
    const ParkourFigure::Inst inst =
        ParkourFigure::Spawn(path, GetTransform(), newPos, {parkour::TROOP_TAG, m_Scale, 1});
    // The effect's template is loaded here, ahead of the battle, and is only copied when the
    // attack plays.
    inst->sceneObject->Attach<ParkourBlockTroopUnit>().SetAttackEffect(parkour::Effect::Attack(m_Type, "back"));
    ParkourFigure::Play(inst, "f_idle");
    CapsuleCollider& capsule = inst->sceneObject->Attach<CapsuleCollider>();
    // The body is given in the figure's own units: at the default scale of 1.5 the radius of 0.2
    // becomes 0.3 and the height of 0.7 becomes 1.05.
    capsule.radius = parkour::TROOP_BODY.radius;
    capsule.height = parkour::TROOP_BODY.height;
    // A trigger reports the contact without pushing the squad away.
    capsule.isTrigger = true;
    m_List.push_back(inst);
}

void ParkourBlockTroopsController::InitHero(const std::string& path, Vector3 pos) {
    QX_HOOK(ParkourBlockTroopsController, InitHero, path, pos);
    // The soldiers add up in m_List, but there is one slot for the hero: another call replaces the
    // one that PlayHeroAniAttack reaches.
    m_HeroInst = ParkourFigure::Spawn(path, GetTransform(), pos, {parkour::TROOP_TAG, 2, 2});
    SceneObject& hero = *m_HeroInst->sceneObject;
    hero.Attach<ParkourBlockTroopUnit>().LoadBossEffect(m_IsLast);
    ParkourFigure::Play(m_HeroInst, "f_idle");
    // Unlike the soldiers' capsules, this one keeps the component's default size.
    hero.Attach<CapsuleCollider>().isTrigger = true;
    parkour::CallScript("ParkourManager.InitNpcHeroIcon", &hero, m_HeroId, m_NpcId);
}

void ParkourBlockTroopsController::PlayAniAttack() {
    QX_HOOK(ParkourBlockTroopsController, PlayAniAttack);
    // The loop runs over a copy, so a change to m_List during a step cannot invalidate the
    // iteration.
    for (const ParkourFigure::Inst& enemy : std::vector(m_List)) {
        ParkourFigure::Play(enemy, "f_attack");
        // A figure without the unit still plays its animation and just shows no effect.
        if (auto* unit = ParkourFigure::UnitOf<ParkourBlockTroopUnit>(enemy))
            unit->LoadAttackEffect("attack");
    }
}

void ParkourBlockTroopsController::PlayHeroAniAttack() {
    QX_HOOK(ParkourBlockTroopsController, PlayHeroAniAttack);
    ParkourFigure::Play(m_HeroInst, "f_attack");
}

QX_CLASS(ParkourBlockTroopsController, "qx.ParkourBlockTroopsController", Component) {
    c.Stored<&ParkourBlockTroopsController::m_ColliderStart>("m_ColliderStart");
    c.Stored<&ParkourBlockTroopsController::m_ColliderEnd>("m_ColliderEnd");
    c.Stored<&ParkourBlockTroopsController::m_Scale>("m_Scale");
}

} // namespace qx
