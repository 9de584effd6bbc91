#pragma once

#include "parkour/ParkourFigure.h"
#include "parkour/ParkourRecords.h"

namespace qx {

/// One enemy block: a hero and soldiers who stand on the road, behind a trigger that centres the squad.
class ParkourBlockTroopsController final : public Component {
public:
    void SetNormalData(const NpcData& data);

    /// Flips both triggers. Creation does so once and a row again, so only a block with enemies keeps its triggers.
    void RefreshBoxCollider();

    /// Spawns the enemies, beside any that are there.
    void InitSquare();

    void PlayAniAttack();
    void PlayHeroAniAttack();

    Handle<SceneObject> m_ColliderStart, m_ColliderEnd;
    float m_Scale = 1.5f; ///< The soldiers' scale.

private:
    void OnCreate() override;

    void InitPlayers(const std::string& path, Vector3 newPos);
    void InitHero(const std::string& path, Vector3 pos);

    std::vector<ParkourFigure::Inst> m_List;
    ParkourFigure::Inst m_HeroInst;
    std::string m_Path = "atlas_troop/pic_20006_2.template", m_HeroAbPath;
    int m_NpcId = 0, m_Count = 16, m_SoliderId = 0, m_HeroId = 0, m_Type = 0;
    bool m_IsLast = false;
};

} // namespace qx
