/*
 * Lets scripts drive a parkour run through static calls: they hand over the squad, enemy and gate
 * data, start and stop the running, and leave the map. No state is kept here; each call looks up
 * the current controllers and passes the work on. The calls that take a table do nothing when it
 * is null. InitBuffObj also sets the squad running, so the gates' data is what starts a run.
 */
#include "parkour/ParkourManager.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/ParkourScene.h"
#include "parkour/ScriptRow.h"
#include "parkour/enemies/ParkourBlockController.h"
#include "parkour/gates/ParkourBuffController.h"
#include "parkour/squad/ParkourPlayerController.h"
#include "parkour/view/ParkourController.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

using parkour::Current;

// Switches forward and sideways movement together and gives the soldiers and the hero the same
// animation, so the two cannot drift apart.
void SetRunning(bool isRunning, const char* aniName) {
    ParkourPlayerController& squad = Current<ParkourPlayerController>();
    squad.SetIsMove(isRunning);
    squad.SetIsSideMove(isRunning);
    squad.PlayAni(aniName);
    squad.PlayHeroAni(aniName);
}

} // namespace

void ParkourManager::SetParkourData(const LuaTable& table) {
    QX_HOOK_STATIC(ParkourManager, SetParkourData, table);
    if (!table)
        return;
    const ScriptRow row(table);
    // Each value is read into a local first, because C++ does not fix the order in which function
    // arguments are evaluated. The squad is looked up only after the whole row has been read.
    const int speed = row.Integer("speed");
    const std::string soliderAbPath = row.Text("soliderAbPath");
    const int heroId = row.Integer("heroId");
    const std::string heroAbPath = row.Text("heroAbPath");
    const int count = row.Integer("count");
    const int type = row.Integer("type");
    const int waitTime = row.Integer("waitTime");
    const int eliteType = row.Integer("eliteType");
    Current<ParkourPlayerController>().SetNormalData(static_cast<float>(speed), soliderAbPath, heroId, heroAbPath,
                                                     count, type, waitTime, eliteType);
}

void ParkourManager::SetNpcData(const LuaTable& table) {
    QX_HOOK_STATIC(ParkourManager, SetNpcData, table);
    if (!table)
        return;
    std::vector<NpcData> list;
    // These rows are read by position, counted from 1, unlike the named keys of the other tables.
    // The order matters: heroId is column 6, after num, and not next to soliderId.
    for (const ScriptRow& row : ScriptRow::RowsOf(table))
        list.push_back({.npcId = row.Integer(1),
                        .soliderId = row.Integer(2),
                        .heroAbPath = row.Text(3),
                        .soliderAbPath = row.Text(4),
                        .num = row.Integer(5),
                        .heroId = row.Integer(6),
                        .type = row.Integer(7),
                        .isLast = row.Boolean(8)});
    Current<ParkourBlockController>().InitNpcData(list);
}

void ParkourManager::InitBuffObj(const LuaTable& table) {
    QX_HOOK_STATIC(ParkourManager, InitBuffObj, table);
    if (!table)
        return;
    std::vector<Buff> list;
    for (const ScriptRow& row : ScriptRow::RowsOf(table))
        list.push_back({row.Integer("id"), row.Integer("value"), row.Integer("algorithm_type")});
    ParkourBuffController& gates = Current<ParkourBuffController>();
    // InitBuffData is given no list, so the data has to be set before it.
    gates.SetBuffData(list);
    gates.InitBuffData();
    // A null table has returned above, so in that case the squad is not set running.
    SetMove();
}

void ParkourManager::SetMove() {
    QX_HOOK_STATIC(ParkourManager, SetMove);
    SetRunning(true, "b_run");
}

void ParkourManager::SetStop() {
    QX_HOOK_STATIC(ParkourManager, SetStop);
    SetRunning(false, "b_idle");
}

// Does more than SetMove: with the squad already running again, it calls MoveToTroops(false) and
// then BattleCallback.
void ParkourManager::SetIsMove() {
    QX_HOOK_STATIC(ParkourManager, SetIsMove);
    SetMove();
    ParkourPlayerController& squad = Current<ParkourPlayerController>();
    squad.MoveToTroops(false);
    squad.BattleCallback();
}

void ParkourManager::ResetSoliderCount(double count) {
    QX_HOOK_STATIC(ParkourManager, ResetSoliderCount, count);
    // Has to come before the clamp, which lets NaN through; turning that into an int is undefined.
    if (std::isnan(count))
        throw ArgumentError("cannot reset the soldier count: the count given is not a number");
    // Clamping first keeps the conversion in range, and the fraction is cut off: -3 gives 0, 2.9
    // gives 2 and 1e12 gives 2147483647.
    Current<ParkourPlayerController>().ChangePlayersToSquare(static_cast<int>(std::clamp<double>(count, 0, INT32_MAX)));
}

void ParkourManager::LeaveMap() {
    QX_HOOK_STATIC(ParkourManager, LeaveMap);
    Current<ParkourPlayerController>().LeaveMapReset();
    // This is the flag of ParkourController, not the squad's movement that SetMove and SetStop
    // switch.
    Current<ParkourController>().SetIsMove(true);
}

QX_CLASS(ParkourManager, "qx.ParkourManager") {
    c.New<>();
    c.Static<&ParkourManager::SetParkourData>("SetParkourData");
    c.Static<&ParkourManager::SetNpcData>("SetNpcData");
    c.Static<&ParkourManager::InitBuffObj>("InitBuffObj");
    c.Static<&ParkourManager::SetMove>("SetMove");
    c.Static<&ParkourManager::SetStop>("SetStop");
    c.Static<&ParkourManager::SetIsMove>("SetIsMove");
    c.Static<&ParkourManager::ResetSoliderCount>("ResetSoliderCount");
    c.Static<&ParkourManager::LeaveMap>("LeaveMap");
}

} // namespace qx
