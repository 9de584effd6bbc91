#pragma once

#include "worldmap/BaseMapConfig.h"

namespace qx {

/// The mine area: one cell of 31 x 31 grids, without lakes or hills.
class MineAeraMapConfig final : public BaseMapConfig {
public:
    MineAeraMapConfig();

    using BaseMapConfig::GetMapTemplatePathByCfg;
    using BaseMapConfig::GetRandomMapTemplatePath;
    using BaseMapConfig::GetTerrainPos;

    std::string GetRandomMapTemplatePath(int x, int y) override;
    std::string GetMapTemplatePathByCfg(int x, int y) override;
    Vector3 GetTerrainPos(int x, int y) override;
    void CopyCfgFileToProject() override;
};

} // namespace qx
