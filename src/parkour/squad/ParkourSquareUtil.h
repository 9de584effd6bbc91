#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace qx {

/// Where units are spawned: slots on a hexagonal lattice, found breadth first from the origin. The squad's grow all
/// round, an enemy block's only sideways and forward. Before the first Init every growth and look-up is an error.
class ParkourSquareUtil {
public:
    /// The most soldiers of one squad or block. A larger count is taken for a script's mistake.
    static constexpr int MOST_SOLDIERS = 5000;

    /// Builds both lists anew, for a hero and that many soldiers.
    static void Init(int queueLenght);
    static void InitOffsetPos();
    static void InitNpcOffsetPos();

    /// Each grows its list to at least that many slots.
    static void Formation(int queueLenght);
    static void NpcFormation(int queueLenght);
    static void Capacity(int count);

    /// The origin when there is no such slot. The enemies' own slot 0 is left out.
    static Vector3 GetPositionByIndex(int index);
    static Vector3 GetNpcPositionByIndex(int index);

    /// Throws unless that many soldiers could be placed now.
    static void RequireRoomFor(int count);

private:
    using Slots = std::vector<Vector3>;

    static void Grow(Slots& slots, int length, int& centre, const Slots& offsets, float scale);

    static inline Slots s_OffsetPositionList, s_NpcOffsetPositionList, s_LocalPosList, s_NpcLocalPosList;
    static inline int s_FormationIndex = 0; ///< The next squad slot to grow from.
    static inline int s_SquerWeight = 0;    ///< Half the width.
    static inline int s_DefaultCount = 100; ///< The number of enemy slots.
};

} // namespace qx
