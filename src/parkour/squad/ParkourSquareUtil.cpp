/*
 * Computes the slots on which squads and enemy blocks are spawned. Init resets both lists to a
 * single slot at the origin and grows them; Grow takes the slots in order as centres and appends
 * those neighbours that are new and within the width. Squad growth can resume later through
 * Capacity, since s_FormationIndex remembers the next centre. The look-ups only read the lists.
 */
#include "parkour/squad/ParkourSquareUtil.h"

#include "engine/script/HotFix.h"

#include <algorithm>

namespace qx {
namespace {

void RequireBuilt(const std::vector<Vector3>& slots) {
    if (slots.empty())
        throw Error("there is no formation to place units on: SetParkourData must come first");
}

void RequireFewEnough(int count) {
    if (count > ParkourSquareUtil::MOST_SOLDIERS)
        throw ArgumentError("cannot place {} soldiers: the most is {}", count, ParkourSquareUtil::MOST_SOLDIERS);
}

} // namespace

void ParkourSquareUtil::Init(int queueLenght) {
    QX_HOOK_STATIC(ParkourSquareUtil, Init, queueLenght);
    // Checked before anything is reset, so a refused count leaves the old formation whole.
    RequireFewEnough(queueLenght);
    s_FormationIndex = 0;
    // Must be set before the growth below, which drops slots further than this from the centre
    // line.
    s_SquerWeight = 5;
    InitOffsetPos();
    InitNpcOffsetPos();
    // One more for the hero: 20 soldiers need 21 slots.
    Formation(queueLenght + 1);
    NpcFormation(s_DefaultCount);
}

void ParkourSquareUtil::InitOffsetPos() {
    QX_HOOK_STATIC(ParkourSquareUtil, InitOffsetPos);
    s_LocalPosList = {Vector3(0)};
    // The six neighbours of a lattice point, which Formation halves: rows end up 0.5 apart, and
    // slots within a row 0.5 apart.
    s_OffsetPositionList = {{-0.5f, -1, 0}, {0.5f, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {-0.5f, 1, 0}, {0.5f, 1, 0}};
}

void ParkourSquareUtil::InitNpcOffsetPos() {
    QX_HOOK_STATIC(ParkourSquareUtil, InitNpcOffsetPos);
    s_NpcLocalPosList = {Vector3(0)};
    s_NpcOffsetPositionList = {{-0.5f, 1, 0}, {0.5f, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
}

// Finishes all the neighbours of a centre before it tests the length again, so it may overshoot.
// From the origin alone, a squad length of 2 yields 7 slots; a length of 8 then takes slot 1 as
// centre, finds three of its neighbours present and ends with 10.
void ParkourSquareUtil::Grow(Slots& slots, int length, int& centre, const Slots& offsets, float scale) {
    QX_HOOK_STATIC(ParkourSquareUtil, Grow, slots, length, centre, offsets, scale);
    RequireBuilt(slots);
    for (; std::ssize(slots) < length; ++centre)
        for (const Vector3& offset : offsets) {
            // Every coordinate is a multiple of 0.25, so slots compare exactly.
            const Vector3 slot = slots.at(centre) + offset * scale;
            if (std::abs(slot.x) <= static_cast<float>(s_SquerWeight) && std::ranges::find(slots, slot) == slots.end())
                slots.push_back(slot);
        }
}

void ParkourSquareUtil::Formation(int queueLenght) {
    QX_HOOK_STATIC(ParkourSquareUtil, Formation, queueLenght);
    Grow(s_LocalPosList, queueLenght, s_FormationIndex, s_OffsetPositionList, 0.5f);
}

void ParkourSquareUtil::NpcFormation(int queueLenght) {
    QX_HOOK_STATIC(ParkourSquareUtil, NpcFormation, queueLenght);
    // Starting over from the first centre is harmless, since neighbours already in the list are
    // skipped.
    int centre = 0;
    Grow(s_NpcLocalPosList, queueLenght, centre, s_NpcOffsetPositionList, 1);
}

void ParkourSquareUtil::Capacity(int count) {
    QX_HOOK_STATIC(ParkourSquareUtil, Capacity, count);
    // Throws before the list is touched.
    RequireRoomFor(count);
    Formation(count);
}

Vector3 ParkourSquareUtil::GetPositionByIndex(int index) {
    QX_HOOK_STATIC(ParkourSquareUtil, GetPositionByIndex, index);
    RequireBuilt(s_LocalPosList);
    return index >= 0 && index < std::ssize(s_LocalPosList) ? s_LocalPosList[index] : Vector3(0);
}

Vector3 ParkourSquareUtil::GetNpcPositionByIndex(int index) {
    QX_HOOK_STATIC(ParkourSquareUtil, GetNpcPositionByIndex, index);
    RequireBuilt(s_NpcLocalPosList);
    // Index 0 gives slot 1, which is (-0.5, 1, 0). The last usable index is therefore two below
    // the list's size.
    return index >= 0 && index < std::ssize(s_NpcLocalPosList) - 1 ? s_NpcLocalPosList[index + 1] : Vector3(0);
}

void ParkourSquareUtil::RequireRoomFor(int count) {
    QX_HOOK_STATIC(ParkourSquareUtil, RequireRoomFor, count);
    RequireBuilt(s_LocalPosList);
    RequireFewEnough(count);
}

} // namespace qx
