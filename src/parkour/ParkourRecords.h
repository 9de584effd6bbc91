#pragma once

#include <string>

namespace qx {

/// The settings of one enemy block.
struct NpcData {
    int npcId = 0;
    int soliderId = 0;
    std::string heroAbPath;
    std::string soliderAbPath;
    int num = 0;
    int heroId = 0;
    int type = 0; ///< 1 infantry, 2 cavalry, anything else archers.
    double waitTime = 0;
    bool isLast = false;
};

/// The settings of one gate.
struct Buff {
    int id = 0;
    int value = 0;
    int algorithmType = 0;
};

} // namespace qx
