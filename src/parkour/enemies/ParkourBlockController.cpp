/*
 * Deals the rows of enemy data out to the blocks by position and keeps two maps under the blocks'
 * object names, one to the soldier id and one to the block. OnCreate must have collected the
 * blocks before InitNpcData fills the maps, and the lookups used when a battle starts depend on
 * both.
 */
#include "parkour/enemies/ParkourBlockController.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/squad/ParkourSquareUtil.h"

namespace qx {
namespace {

template <class T>
const T& ForBlock(const std::map<std::string, T>& entries, const std::string& name) {
    const auto entry = entries.find(name);
    if (entry == entries.end())
        throw Error("there is no enemy block '{}' that has been given its data", name);
    return entry->second;
}

} // namespace

void ParkourBlockController::OnCreate() {
    QX_HOOK(ParkourBlockController, OnCreate);
    Instance = this;
    const auto blocks = GetSceneObject().GetComponentsInChildren<ParkourBlockTroopsController>();
    m_Objs.assign(blocks.begin(), blocks.end());
}

void ParkourBlockController::InitNpcData(const std::vector<NpcData>& list) {
    QX_HOOK(ParkourBlockController, InitNpcData, list);
    // Five rows for three blocks use the first three; three rows for five blocks leave the last
    // two without enemies and unknown to the lookups.
    const std::size_t count = std::min(list.size(), m_Objs.size());
    // The counts are checked in a loop of their own, so that a row refused here leaves the blocks
    // untouched. Checked in the loop below, it would come after earlier blocks had spawned their
    // figures.
    for (std::size_t i = 0; i < count; ++i)
        ParkourSquareUtil::RequireRoomFor(list[i].num);
    for (std::size_t i = 0; i < count; ++i) {
        ParkourBlockTroopsController& block = *m_Objs[i];
        block.SetNormalData(list[i]);
        m_NpcDic[block.Name()] = list[i].soliderId;
        m_NpcPlayerDic[block.Name()] = block;
    }
}

int ParkourBlockController::GetNpcSoliderId(const std::string& objName) {
    QX_HOOK(ParkourBlockController, GetNpcSoliderId, objName);
    return ForBlock(m_NpcDic, objName);
}

ParkourBlockTroopsController& ParkourBlockController::GetNpcPlayerController(const std::string& objName) {
    QX_HOOK(ParkourBlockController, GetNpcPlayerController, objName);
    return *ForBlock(m_NpcPlayerDic, objName);
}

QX_CLASS(ParkourBlockController, "qx.ParkourBlockController", Component) {}

} // namespace qx
