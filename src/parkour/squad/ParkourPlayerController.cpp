/*
 * Runs a squad as one root transform that moves up the road with the hero and the soldiers as its
 * children. SetNormalData stores the settings and builds the slots before InitSquare spawns from
 * them; SetIsMove(true) or SetPlayerPath then starts the run. Keys move the root during the frame;
 * Advance, in the late frame, adds the forward step and the touch steering and then clamps x. The
 * size of m_List is the size of the squad: resizing and deaths edit it, and OnFrame ends a run
 * once it is empty.
 */
#include "parkour/squad/ParkourPlayerController.h"

#include "engine/core/Input.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "engine/ui/Tween.h"
#include "parkour/ParkourScene.h"
#include "parkour/squad/ParkourHeroUnit.h"
#include "parkour/squad/ParkourPlayerUnit.h"
#include "parkour/squad/ParkourSquareUtil.h"
#include "parkour/squad/PlayerPathConfig.h"

#include <algorithm>

namespace qx {
namespace {

// A drag steers once it has lasted that long, and only while it is faster than that many pixels a frame.
constexpr float DRAG_SECONDS = 0.13f, DRAG_PIXELS = 1.5f;
constexpr float DRAG_PIXELS_A_UNIT = 70;

// The key "1_1_Europe" has the path pic_20001, which gives "atlas_troop/pic_20001.template". An
// unknown key throws.
std::string PicturePath(const std::string& key) {
    const PlayerPath* row = PlayerPathConfig::GetPlayerPath(key);
    if (!row)
        throw ArgumentError("the picture table has no troop '{}'", key);
    return fmt::format("atlas_troop/{}.template", row->Path);
}

void AddBody(SceneObject& unit, parkour::Body body) {
    CapsuleCollider& capsule = unit.Attach<CapsuleCollider>();
    capsule.radius = body.radius;
    capsule.height = body.height;
    unit.Attach<RigidBody>().continuous = true;
}

/// Along the transform's own axes.
void Translate(Transform& transform, Vector3 by) {
    transform.SetPosition(transform.Position() + transform.Rotation() * by);
}

} // namespace

void ParkourPlayerController::OnCreate() {
    QX_HOOK(ParkourPlayerController, OnCreate);
    Instance = this;
    thisTransform = GetTransform();
}

void ParkourPlayerController::SetNormalData(float speed, const std::string& soliderAbPath, int heroId,
                                            const std::string& heroAbPath, int count, int type, double waitTime,
                                            int bossType) {
    QX_HOOK(ParkourPlayerController, SetNormalData, speed, soliderAbPath, heroId, heroAbPath, count, type, waitTime,
            bossType);
    ParkourSquareUtil::Init(count); // First, since it may refuse the count.
    // Compared before the new id is stored. With hero 7 standing, another 7 keeps it and an 8
    // replaces it. A stored 0 leaves the flag as it was, which is true at first and after
    // LeaveMapReset.
    if (s_HeroId != 0)
        m_IsRefreshHero = heroId != s_HeroId;
    s_HeroId = heroId;
    s_ForwardSpeed = speed;
    s_SoliderAbPath = soliderAbPath;
    s_HeroAbPath = heroAbPath;
    s_Count = count;
    m_WaitTime = waitTime;
    m_SoliderType = type;
    m_BossType = bossType;
    InitSquare();
    SetIsSideMove(false);
}

void ParkourPlayerController::InitSquare() {
    QX_HOOK(ParkourPlayerController, InitSquare);
    // A shrink still under way would go on to remove soldiers from the new list.
    m_Shrink.Stop();
    for (const ParkourFigure::Inst& soldier : std::exchange(m_List, {}))
        ParkourFigure::Remove(soldier);
    if (m_IsRefreshHero)
        ParkourFigure::Remove(std::exchange(m_HeroInst, nullptr));

    for (std::string* path : {&s_SoliderAbPath, &s_HeroAbPath})
        if (path->empty())
            *path = PicturePath(s_ConfigPath);
    // Slot 0, the origin, is the hero's, so the soldiers take slots 1 to s_Count.
    for (int index = 1; index <= s_Count; ++index)
        InitPlayers(s_SoliderAbPath, ParkourSquareUtil::GetPositionByIndex(index), "b_idle");
    // A hero that was kept is left alone, unless its scene object has gone.
    if (!m_HeroInst || !m_HeroInst->sceneObject)
        InitHero(s_HeroAbPath, ParkourSquareUtil::GetPositionByIndex(0));
}

void ParkourPlayerController::InitPlayers(const std::string& path, Vector3 pos, std::string_view aniName) {
    QX_HOOK(ParkourPlayerController, InitPlayers, path, pos, aniName);
    const ParkourFigure::Inst inst =
        ParkourFigure::Spawn(path, GetTransform(), pos, {parkour::SOLDIER_TAG, s_Scale, 1});
    ParkourPlayerUnit& unit = inst->sceneObject->Attach<ParkourPlayerUnit>();
    // Called from the unit's RemoveExe, so that GetPlayersCount no longer counts the dead soldier
    // when the remaining number is reported.
    const auto leaveList = [self = Handle(this)](const ParkourFigure::Inst& dead) { std::erase(self->m_List, dead); };
    unit.Settings(leaveList, inst);
    unit.SetAttackEffect(parkour::Effect::Attack(m_SoliderType, "just"));
    AddBody(*inst->sceneObject, parkour::TROOP_BODY);
    // Appending keeps the list oldest first, which RemoveInst relies on.
    m_List.push_back(inst);
    ParkourFigure::Play(inst, aniName);
}

void ParkourPlayerController::InitHero(const std::string& path, Vector3 pos) {
    QX_HOOK(ParkourPlayerController, InitHero, path, pos);
    m_HeroInst = ParkourFigure::Spawn(path, GetTransform(), pos, {parkour::HERO_TAG, 2, 1});
    SceneObject& hero = *m_HeroInst->sceneObject;
    hero.Attach<ParkourHeroUnit>();
    AddBody(hero, parkour::HERO_BODY);
    ParkourFigure::Play(m_HeroInst, "b_idle");
    parkour::CallScript("ParkourManager.InitHeroIcon", &hero);
}

// From 6 soldiers, a count of 10 spawns four more at slots 6 to 9, already running, while a count
// of 4 starts a routine that removes two. An equal count only stops a shrink under way.
void ParkourPlayerController::ChangePlayersToSquare(int count) {
    QX_HOOK(ParkourPlayerController, ChangePlayersToSquare, count);
    // Too large a count throws here, before anything has changed, so a shrink under way survives
    // the refusal.
    if (count > GetPlayersCount())
        ParkourSquareUtil::Capacity(count);
    m_Shrink.Stop();
    // A negative count becomes 0. Otherwise the routine's loop would still hold for an empty list
    // and take its front.
    if (count < GetPlayersCount())
        m_Shrink = StartRoutine(RemoveInst(std::max(count, 0)));
    else
        for (int position = GetPlayersCount(); position < count; ++position)
            InitPlayers(s_SoliderAbPath, ParkourSquareUtil::GetPositionByIndex(position), "b_run");
}

Routine ParkourPlayerController::RemoveInst(int count) {
    QX_HOOK_ROUTINE(ParkourPlayerController, RemoveInst, this, count);
    // The size is read anew after each physics step, so soldiers that die on traps meanwhile count
    // towards the shrink.
    while (GetPlayersCount() > count) {
        const ParkourFigure::Inst oldest = m_List.front();
        m_List.erase(m_List.begin());
        ParkourFigure::Remove(oldest);
        co_await PhysicsStep();
    }
}

void ParkourPlayerController::SetPlayerPath(const std::string& path) {
    QX_HOOK(ParkourPlayerController, SetPlayerPath, path);
    // Looked up first: an unknown key throws here and leaves the old squad standing. Hero and
    // soldiers get the same picture.
    s_SoliderAbPath = s_HeroAbPath = PicturePath(path);
    s_ConfigPath = path;
    m_IsRefreshHero = true;
    // Spawns s_Count soldiers, the number of the last set-up and not that of the present squad.
    // The slots must have been built by then, or their look-up throws.
    InitSquare();
    SetIsMove(true);
}

void ParkourPlayerController::LeaveMapReset() {
    QX_HOOK(ParkourPlayerController, LeaveMapReset);
    s_IsMove = s_IsMeetTroops = false;
    s_IsSideMove = m_IsRefreshHero = true;
    // With 0 stored, the next set-up skips the comparison of ids, so the refresh flag set above
    // stands and the hero is spawned anew.
    s_HeroId = 0;
    ResetRoadBorder();
}

void ParkourPlayerController::PlayAni(std::string_view aniName) {
    QX_HOOK(ParkourPlayerController, PlayAni, aniName);
    // Loops over a copy, which stays valid should a soldier leave m_List on the way.
    for (const ParkourFigure::Inst& soldier : std::vector(m_List)) {
        ParkourFigure::Play(soldier, aniName);
        if (auto* unit = ParkourFigure::UnitOf<ParkourPlayerUnit>(soldier); unit && aniName == "b_attack")
            unit->LoadAttackEffect("attack");
    }
}

void ParkourPlayerController::PlayHeroAni(std::string_view aniName) {
    QX_HOOK(ParkourPlayerController, PlayHeroAni, aniName);
    ParkourFigure::Play(m_HeroInst, aniName);
}

void ParkourPlayerController::ShowBuffEffect(int effectUp) {
    QX_HOOK(ParkourPlayerController, ShowBuffEffect, effectUp);
    for (const ParkourFigure::Inst& soldier : std::vector(m_List))
        if (auto* unit = ParkourFigure::UnitOf<ParkourPlayerUnit>(soldier))
            unit->LoadBuffEffect(effectUp);
}

void ParkourPlayerController::MoveToTroops(bool isMeetTroops) {
    QX_HOOK(ParkourPlayerController, MoveToTroops, isMeetTroops);
    // Acts only on the change from false to true, so that repeated calls with true do not start
    // the slide again.
    if (std::exchange(s_IsMeetTroops, isMeetTroops) != isMeetTroops && isMeetTroops)
        Tween::MoveLocal(*thisTransform, 0, 0, 1);
}

void ParkourPlayerController::BattleCallback() {
    QX_HOOK(ParkourPlayerController, BattleCallback);
    if (auto* hero = ParkourFigure::UnitOf<ParkourHeroUnit>(m_HeroInst))
        hero->ExeInvisible();
}

void ParkourPlayerController::RefreshRoadBorder() {
    QX_HOOK(ParkourPlayerController, RefreshRoadBorder);
    // At x = -3 the borders become -3 and 3. At x = 0 both are 0, and the squad is held on the
    // centre line until ResetRoadBorder.
    s_BorderRight = std::abs(thisTransform->Position().x);
    s_BorderLeft = -s_BorderRight;
}

void ParkourPlayerController::ResetRoadBorder() {
    QX_HOOK(ParkourPlayerController, ResetRoadBorder);
    s_BorderRight = s_BorderLimit;
    s_BorderLeft = -s_BorderLimit;
}

void ParkourPlayerController::MoveSide(float moveDirection) {
    QX_HOOK(ParkourPlayerController, MoveSide, moveDirection);
    // At 0.02 s a frame and the default speed of 8, the step is 0.16 units for a direction of 0.3
    // as for 1. Zero is left out because copysign would make it a step to the right. The borders
    // are left to Advance.
    if (s_IsSideMove && moveDirection != 0)
        Translate(*thisTransform, {std::copysign(Time::Delta() * s_SideMoveSpeed, moveDirection), 0, 0});
}

void ParkourPlayerController::MoveSideMobile(Vector3 pos) {
    QX_HOOK(ParkourPlayerController, MoveSideMobile, pos);
    // A drag of 35 pixels shifts the root by half a unit.
    if (s_IsSideMove)
        thisTransform->SetLocalPosition(thisTransform->LocalPosition() + Vector3(pos.x / DRAG_PIXELS_A_UNIT, 0, 0));
}

void ParkourPlayerController::SteerByTouch() {
    QX_HOOK(ParkourPlayerController, SteerByTouch);
    const std::optional<Touch> touch = Input::FirstTouch();
    // Only frames in which the touch moves add to the time. At 0.05 s a frame, the third of them
    // reaches 0.15 s and is the first that can steer. A finger at rest neither adds nor resets.
    if (touch && touch->phase == Touch::Phase::Moved) {
        m_DeltaTime += Time::Delta();
        if (m_DeltaTime > DRAG_SECONDS && std::abs(touch->drag.x) > DRAG_PIXELS)
            MoveSideMobile({touch->drag, 0});
    } else if (touch && touch->phase == Touch::Phase::Ended) {
        m_DeltaTime = 0;
    }
}

void ParkourPlayerController::OnFrame() {
    QX_HOOK(ParkourPlayerController, OnFrame);
    if (s_IsMove && m_List.empty()) {
        // Cleared before the script is called, so that a lost run is reported once and not every
        // frame.
        SetIsMove(false);
        parkour::CallScript("ParkourManager.ShowParkourEnd", parkour::LOST, 0);
    }
}

void ParkourPlayerController::OnLateFrame() {
    QX_HOOK(ParkourPlayerController, OnLateFrame);
    Advance();
}

void ParkourPlayerController::Advance() {
    QX_HOOK(ParkourPlayerController, Advance);
    // This object's late frame and ParkourController's both call this, in either order, and the
    // stored frame number makes the second call return. The frame is marked before s_IsMove is
    // tested, so a run that starts between the two calls first moves a frame later.
    if (!IsRunning() || std::exchange(m_AdvancedFrame, Time::FrameCount()) == Time::FrameCount() || !s_IsMove)
        return;
    Translate(*thisTransform, {0, Time::Delta() * s_ForwardSpeed, 0});
    SteerByTouch();
    Vector3 position = thisTransform->Position();
    // Comes last, so that it holds in this frame's key and touch steering alike. Scripts may set
    // the borders, and std::clamp is undefined when the left one exceeds the right; this form then
    // yields the right one.
    position.x = std::min(std::max(position.x, s_BorderLeft), s_BorderRight);
    thisTransform->SetPosition(position);
}

QX_CLASS(ParkourPlayerController, "qx.ParkourPlayerController", Component) {
    // The road's borders are the level's to set.
    c.Field<&ParkourPlayerController::s_BorderLeft>("s_BorderLeft");
    c.Field<&ParkourPlayerController::s_BorderRight>("s_BorderRight");
    // A new limit takes effect at the next ResetRoadBorder: 4 then gives borders of -4 and 4.
    c.Field<&ParkourPlayerController::s_BorderLimit>("s_BorderLimit");
}

} // namespace qx
