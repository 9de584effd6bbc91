/*
 * Chooses and places the pieces of the world map, whose outer ring of cells needs border art and a
 * shift inwards. InwardStep tells corners, edges and inner cells apart for both the choice of a
 * template and its position. Templates can come from a fresh random choice or from the saved
 * terrain layer, while lake and hill names come from saved layers alone.
 */
#include "worldmap/WorldMapConfig.h"

#include "engine/core/Random.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "worldmap/MapUtil.h"

namespace qx {
namespace {

constexpr const char* TEMPLATE_FOLDER = "World";

// How far a border piece stands from its inner neighbour, as a share of a cell's width and height.
constexpr float CORNER_FACTOR = 0.63725f;
constexpr float EDGE_FACTOR = 0.325f;

/// The step that leads from the outer ring inwards; 0 along an axis on which the cell is inside already.
GridPoint InwardStep(int x, int y, int side) {
    // With side 25, index 0 gives 1, index 24 gives -1 and those between give 0.
    const auto step = [side](int at) { return at == 0 ? 1 : at == side - 1 ? -1 : 0; };
    return {step(x), step(y)};
}

} // namespace

WorldMapConfig::WorldMapConfig() {
    exportCfgDir = ArtPath("Config/World");
    // Keep this list and the terrain list in step, since their entries pair up by place: map_0_14
    // and terrain_0_14 both stand seventh.
    _mapNameList = {"map_wangzuo", "map_1",    "map_2",         "map_3",         "map_0_bian1",
                    "map_0_bian2", "map_0_14", "map_special_1", "map_special_2", "map_special_3"};
    _terrainNameList = {"terrain_black",     "terrain001",       "terrain002",   "terrain003",
                        "terrain_0_bian1",   "terrain_0_bian2",  "terrain_0_14", "terrain_special_1",
                        "terrain_special_2", "terrain_special_3"};
    // The numbers are padded to three digits: lake_lake001 to lake_lake005.
    for (int number = 1; number <= 5; ++number)
        _lakeNameList.push_back(fmt::format("lake_lake{:03}", number));
    for (int number = 1; number <= 19; ++number)
        _hillNameList.push_back(fmt::format("hill_mountain{:03}", number));
    ScanArtFolders();
}

std::string WorldMapConfig::GetRandomMapTemplatePath(int x, int y) {
    QX_HOOK_OVERRIDE(WorldMapConfig, BaseMapConfig, GetRandomMapTemplatePath, x, y);
    const GridPoint inward = InwardStep(x, y, totalCellCnt());
    // Corners come first because they would pass the edge test too. With side 25, (0, 24) is a
    // corner, (0, 7) gets map_0_bian1 and (7, 0) gets map_0_bian2.
    if (inward.x != 0 && inward.y != 0)
        return TemplatePath(TEMPLATE_FOLDER, "map_0_14");
    if (inward.x != 0 || inward.y != 0)
        return TemplatePath(TEMPLATE_FOLDER, inward.x != 0 ? "map_0_bian1" : "map_0_bian2");
    if (x == cellCenter() && y == cellCenter())
        return TemplatePath(TEMPLATE_FOLDER, "map_wangzuo");
    // Drawn anew on each call, so the same cell may get another piece next time.
    return TemplatePath(TEMPLATE_FOLDER, fmt::format("map_{}", 1 + Random::Range(0, 3)));
}

std::string WorldMapConfig::GetMapTemplatePathByCfg(int x, int y) {
    QX_HOOK_OVERRIDE(WorldMapConfig, BaseMapConfig, GetMapTemplatePathByCfg, x, y);
    const std::string piece = m_TerrainCfg.NameAt({x, y}, _mapNameList);
    // An empty path stands for no piece; WorldRefresh then shows nothing in the cell.
    return piece.empty() ? "" : TemplatePath(TEMPLATE_FOLDER, piece);
}

Vector3 WorldMapConfig::GetTerrainPos(int x, int y) {
    QX_HOOK_OVERRIDE(WorldMapConfig, BaseMapConfig, GetTerrainPos, x, y);
    const GridPoint inward = InwardStep(x, y, totalCellCnt());
    // Turns the step into a world direction away from the middle. For (0, 7) the step (1, 0) gives
    // (1, 1), right and up; for the corner (0, 0) the step (1, 1) gives (0, 2), which sign cuts to
    // (0, 1). Inner cells get (0, 0) and so keep their own centre, whatever the factor.
    const Vector2 outward = glm::sign(Vector2(inward.x - inward.y, inward.x + inward.y)) * cellSize();
    const float factor = inward.x != 0 && inward.y != 0 ? CORNER_FACTOR : EDGE_FACTOR;
    // Measured from the inner neighbour: (0, 7) stands at the centre of (1, 7) plus 0.325 of a
    // cell's width and height.
    return MapUtil::GetCellPos(x + inward.x, y + inward.y) + Vector3(outward * factor, 0);
}

std::string WorldMapConfig::GetLakeName(int x, int y) {
    QX_HOOK_OVERRIDE(WorldMapConfig, BaseMapConfig, GetLakeName, x, y);
    return m_LakeCfg.NameAt({x, y}, _lakeNameList);
}

std::string WorldMapConfig::GetHillName(int x, int y) {
    QX_HOOK_OVERRIDE(WorldMapConfig, BaseMapConfig, GetHillName, x, y);
    return m_HillCfg.NameAt({x, y}, _hillNameList);
}

void WorldMapConfig::CopyCfgFileToProject() {
    QX_HOOK_OVERRIDE(WorldMapConfig, BaseMapConfig, CopyCfgFileToProject);
    // The lake and hill layers are not in this list.
    Deliver({.gridFiles = {"TerrainCfgAuto.bin", "BaffleCfgGZipAuto.bin", "FTreeCfgGZipAuto.bin",
                           "BTreeCfgGZipAuto.bin", "DecalCfgGZipAuto.bin", "DecorateCfgGZipAuto.bin"},
             .gridFolder = "mapCfg",
             .nameTable = "World/WorldMapNameCfgAuto.lua"});
}

QX_CLASS(WorldMapConfig, "qx.worldMap.WorldMapConfig", BaseMapConfig) {}

} // namespace qx
