#pragma once

#include "worldmap/BaseMapConfig.h"
#include "worldmap/LayerFile.h"

namespace qx {

/// The world map: 1201 x 1201 grids under 25 x 25 cells.
class WorldMapConfig final : public BaseMapConfig {
public:
    WorldMapConfig();

    using BaseMapConfig::GetMapTemplatePathByCfg;
    using BaseMapConfig::GetRandomMapTemplatePath;
    using BaseMapConfig::GetTerrainPos;

    std::string GetRandomMapTemplatePath(int x, int y) override;
    std::string GetMapTemplatePathByCfg(int x, int y) override;

    /// The pieces of the outer ring are narrow, and stand nearer to the middle than their cells.
    Vector3 GetTerrainPos(int x, int y) override;

    std::string GetLakeName(int x, int y) override;
    std::string GetHillName(int x, int y) override;
    void CopyCfgFileToProject() override;

private:
    // These lie in a folder of their own, not in the export's.
    LayerFile m_TerrainCfg{ArtPath("Config/WorldMap/TerrainCfgAuto.bin"), totalCellCnt()};
    LayerFile m_HillCfg{ArtPath("Config/WorldMap/HillCfgAuto.bin"), totalGridCnt};
    LayerFile m_LakeCfg{ArtPath("Config/WorldMap/LakeCfgAuto.bin"), totalGridCnt};
};

} // namespace qx
