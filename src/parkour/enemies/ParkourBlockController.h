#pragma once

#include "engine/core/Sole.h"
#include "parkour/enemies/ParkourBlockTroopsController.h"

namespace qx {

/// The container of the enemy blocks: those that are active below it at its creation, depth first.
class ParkourBlockController final : public Component {
public:
    static inline SoleHandle<ParkourBlockController> Instance;

    /// Pairs rows with blocks, as far as both go.
    void InitNpcData(const std::vector<NpcData>& list);

    // By the name of a block that got a row; of two with one name, the later. Any other name is an error.
    int GetNpcSoliderId(const std::string& objName);
    ParkourBlockTroopsController& GetNpcPlayerController(const std::string& objName);

private:
    void OnCreate() override;

    std::vector<Handle<ParkourBlockTroopsController>> m_Objs;
    std::map<std::string, int> m_NpcDic;
    std::map<std::string, Handle<ParkourBlockTroopsController>> m_NpcPlayerDic;
};

} // namespace qx
