/*
 * Sets up the mine area as a map with a single template, so that every cell gets the same piece.
 * The constructor fills the name lists and the export folder, and the path methods then draw on
 * the first map name. Lake and hill names are left to the base class.
 */
#include "worldmap/MineAeraMapConfig.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "worldmap/MapUtil.h"

namespace qx {

MineAeraMapConfig::MineAeraMapConfig() : BaseMapConfig(31, 31) {
    exportCfgDir = ArtPath("Config/NeutralMine");
    _mapNameList = {"map_mine_area"};
    _terrainNameList = {"terrain_mine_area"};
    ScanArtFolders();
}

std::string MineAeraMapConfig::GetRandomMapTemplatePath(int x, int y) {
    QX_HOOK_OVERRIDE(MineAeraMapConfig, BaseMapConfig, GetRandomMapTemplatePath, x, y);
    // The position plays no part; the list must hold at least one name.
    return TemplatePath("NeutralMine", _mapNameList.front());
}

std::string MineAeraMapConfig::GetMapTemplatePathByCfg(int x, int y) {
    QX_HOOK_OVERRIDE(MineAeraMapConfig, BaseMapConfig, GetMapTemplatePathByCfg, x, y);
    return GetRandomMapTemplatePath(x, y);
}

Vector3 MineAeraMapConfig::GetTerrainPos(int x, int y) {
    QX_HOOK_OVERRIDE(MineAeraMapConfig, BaseMapConfig, GetTerrainPos, x, y);
    // No border shift as on the world map: the piece stands at its cell's centre.
    return MapUtil::GetCellPos(x, y);
}

void MineAeraMapConfig::CopyCfgFileToProject() {
    QX_HOOK_OVERRIDE(MineAeraMapConfig, BaseMapConfig, CopyCfgFileToProject);
    // Unlike the world map's, this list has no baffle file.
    Deliver({.gridFiles = {"TerrainCfgAuto.bin", "FTreeCfgGZipAuto.bin", "BTreeCfgGZipAuto.bin", "DecalCfgGZipAuto.bin",
                           "DecorateCfgGZipAuto.bin"},
             .gridFolder = "mineArea",
             .nameTable = "MineArea/MineAreaNameCfgAuto.lua"});
}

QX_CLASS(MineAeraMapConfig, "qx.worldMap.MineAeraMapConfig", BaseMapConfig) {}

} // namespace qx
