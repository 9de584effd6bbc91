/*
 * Checks how the map turns grids and cells into world positions and back, and which pieces and
 * names it picks for them. The map's settings are static in MapHelper, so the fixture sets the
 * asset folder and the world map anew for each test. That folder is empty at first; a test that
 * needs layer files writes them itself.
 */
#include "support/TempFolder.h"
#include "support/Throws.h"
#include "worldmap/MapHelper.h"
#include "worldmap/MapUtil.h"

#include <fmt/core.h>

#include <limits>
#include <set>

namespace qx::test {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vector3(x, y, 0)) < 0.001f;
}

class MapGeometryTest : public testing::Test {
protected:
    MapGeometryTest() {
        MapHelper::SetAssetFolder(folder.Path("Assets/"));
        MapHelper::Init(MapType::WorldMap);
    }

    static std::string Piece(std::string_view name, std::string_view map = "World") {
        return fmt::format("Assets/Art/WorldMap2d/world_map/MapTemplates/{}/{}.template", map, name);
    }

    void LayerFile(const std::string& name, std::string_view bytes) {
        folder.Write("Assets/Art/WorldMap2d/world_map/Config/WorldMap/" + name, bytes);
    }

    TempFolder folder;
};

TEST_F(MapGeometryTest, TheMapIsADiamondAroundTheOrigin) {
    // A step along the grid's x moves the point by (-1.3, -0.65), one along y by (1.3, -0.65). So
    // (1200, 0) lies at x = -1200 * 1.3 = -1560.
    EXPECT_THAT(MapUtil::GetGridPos(600, 600), IsAt(0, 0));
    EXPECT_THAT(MapUtil::GetGridPos(0, 0), IsAt(0, 780));
    EXPECT_THAT(MapUtil::GetGridPos(1200, 0), IsAt(-1560, 0));
    EXPECT_THAT(MapUtil::GetGridPosBottom({1200, 1200}), IsAt(0, -780.65));
    EXPECT_THAT(MapUtil::GetCellPos(11, 12), IsAt(66.3, 33.15));
    // For cells of 51 grids the steps are 66.3 and 33.15. Here y - x is 140 / 66.3 = 2.11 and x +
    // y is 24 - 10 / 33.15 = 23.7, which gives (10.8, 12.9), rounded to (11, 13).
    EXPECT_EQ(MapUtil::GetCellGridByWorldPos({140, 10}), GridPoint(11, 13));

    EXPECT_TRUE(MapUtil::IsInMapRange(1200, 1200) && MapUtil::IsInMapCellRange(24, 24));
    EXPECT_FALSE(MapUtil::IsInMapRange(1201, 0) || MapUtil::IsInMapRange(0, 1201) || MapUtil::IsInMapRange(-1, 0));
    EXPECT_FALSE(MapUtil::IsInMapCellRange(25, 0) || MapUtil::IsInMapCellRange(0, -1));
    // No int can hold these values, yet the result must lie outside the map and not on some grid.
    for (const float x : {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(MapUtil::IsInMapRange(MapUtil::GetGridByWorldPos({x, 0})));

    // The count is rounded up, then on to an odd number, which leaves one cell in the middle: 154
    // / 51 gives 4, then 5.
    for (const auto& [grids, perCell, cells] :
         {std::tuple{1201, 51, 25}, {102, 51, 3}, {153, 51, 3}, {154, 51, 5}, {50, 51, 1}})
        EXPECT_EQ(BaseMapConfig(grids, perCell).totalCellCnt(), cells) << grids;
}

TEST_F(MapGeometryTest, EveryGridMakesTheRoundTripAndTiesGoToEven) {
    int lost = 0;
    for (GridPoint grid; grid.y < 1201; ++grid.y)
        for (grid.x = 0; grid.x < 1201; ++grid.x)
            lost += MapUtil::GetGridByWorldPos(MapUtil::GetGridPos(grid)) != grid ||
                    MapUtil::GetGridByWorldPosBottom(MapUtil::GetGridPosBottom(grid)) != grid;
    EXPECT_EQ(lost, 0);
    // This point lies between grids, at (599.5, 600.5), and both halves go to the even 600.
    // Rounding them up would give (600, 601).
    EXPECT_EQ(MapUtil::GetGridByWorldPos({1.3f, 0}), GridPoint(600, 600));
    EXPECT_EQ(MapUtil::GetGridByWorldPos({-1.3f, 0}), GridPoint(600, 600));
}

TEST_F(MapGeometryTest, NamesLoseTheirSuffixes) {
    // Only the last bracket goes, and everything from the first "@". A name that would be left
    // empty stays whole.
    for (const auto& [name, key] : {std::pair{"oak (2)", "oak"},
                                    {"oak@3_4@5 (2)", "oak"},
                                    {"oak (old) (2)", "oak (old)"},
                                    {" (2)", " (2)"},
                                    {"@3", "@3"}})
        EXPECT_EQ(MapUtil::GetNameKey(name), key);
    EXPECT_EQ(MapUtil::GetAssetName("hill", "mountain001 (3)"), "hill_mountain001");
    EXPECT_EQ(MapUtil::GetAssetName("hill", "big_hill_001"), "big_hill_001");
}

TEST_F(MapGeometryTest, BorderCellsHaveTheirOwnPiecesPulledInwards) {
    // A border cell is placed from its inner neighbour `base`, shifted by a fraction of the cell's
    // 132.6 x 66.3. Cell (0, 0) takes (1, 1) at y 729.3 and adds 0.63725 * 66.3 = 42.25, so it
    // lies at 771.55 and not at its own 795.6.
    struct Border {
        GridPoint cell, base;
        Vector2 shift;
        const char* piece;
    };
    const float corner = 0.63725f, edge = 0.325f;
    BaseMapConfig& config = MapHelper::s_MapConfig();
    for (const auto& [cell, base, shift, piece] : {Border{{0, 0}, {1, 1}, {0, corner}, "map_0_14"},
                                                   {{0, 24}, {1, 23}, {corner, 0}, "map_0_14"},
                                                   {{24, 0}, {23, 1}, {-corner, 0}, "map_0_14"},
                                                   {{24, 24}, {23, 23}, {0, -corner}, "map_0_14"},
                                                   {{0, 5}, {1, 5}, {edge, edge}, "map_0_bian1"},
                                                   {{24, 5}, {23, 5}, {-edge, -edge}, "map_0_bian1"},
                                                   {{7, 0}, {7, 1}, {-edge, edge}, "map_0_bian2"},
                                                   {{7, 24}, {7, 23}, {edge, -edge}, "map_0_bian2"},
                                                   {{12, 12}, {12, 12}, {0, 0}, "map_wangzuo"}}) {
        const Vector2 expected = Vector2(MapUtil::GetCellPos(base)) + shift * Vector2(132.6f, 66.3f);
        EXPECT_THAT(config.GetTerrainPos(cell), IsAt(expected.x, expected.y)) << cell.x << ", " << cell.y;
        EXPECT_EQ(config.GetRandomMapTemplatePath(cell), Piece(piece));
    }
    std::set<std::string> drawn;
    // If the three pieces are equally likely, 100 draws miss one with a chance far below one in a
    // billion. The set puts them in the order that ElementsAre expects.
    for (int i = 0; i < 100; ++i)
        drawn.insert(config.GetRandomMapTemplatePath(12, 6));
    EXPECT_THAT(drawn, testing::ElementsAre(Piece("map_1"), Piece("map_2"), Piece("map_3")));
}

TEST_F(MapGeometryTest, LayerFilesGiveNamesOrAnErrorThatNamesTheFile) {
    BaseMapConfig& config = MapHelper::s_MapConfig();
    // Neither failure may stick: the same config has to read the valid file further down.
    EXPECT_FAILS(config.GetLakeName(0, 0), "LakeCfgAuto.bin");
    LayerFile("LakeCfgAuto.bin", "\1\1");
    EXPECT_FAILS(config.GetLakeName(0, 0), "LakeCfgAuto.bin' is too short");

    std::string bytes(1201 * 1201, 0);
    // Row y = 2 starts at 1201 * 2, so (1, 2) holds 5 and (2, 2) holds octal 23 = 19. Asking for
    // (2, 1) would reveal swapped axes. The 19 names a hill but no lake.
    bytes.replace(1201 * 2 + 1, 2, "\5\23");
    for (const char* name : {"LakeCfgAuto.bin", "HillCfgAuto.bin"})
        LayerFile(name, bytes);
    EXPECT_EQ(config.GetLakeName(1, 2), "lake_lake005");
    EXPECT_EQ(config.GetLakeName(2, 1), "");
    EXPECT_EQ(config.GetHillName(2, 2), "hill_mountain019");
    EXPECT_FAILS(config.GetLakeName(2, 2), "LakeCfgAuto.bin' holds 19 at (2, 2)");
    EXPECT_FAILS(config.GetHillName(-1, 0), "outside the map");

    // One byte for each of 25 x 25 cells: row 0 is empty, the others hold 10. The first question
    // loads the layer, so the second can be answered after the files have gone.
    LayerFile("TerrainCfgAuto.bin", std::string(25, 0) + std::string(600, 10));
    EXPECT_EQ(config.GetMapTemplatePathByCfg(1, 0), "");
    folder.Remove("Assets");
    EXPECT_EQ(config.GetMapTemplatePathByCfg(0, 1), Piece("map_special_3"));
}

TEST_F(MapGeometryTest, TheMineAreaIsOneCell) {
    EXPECT_TRUE(MapUtil::IsInMapRange(31, 0));
    // Switches the shared config to 31 grids a side, 0 to 30, with (15, 15) in the middle. No
    // layer file exists here, yet the lake name is empty and not an error.
    MapHelper::Init(MapType::MineArea);
    EXPECT_FALSE(MapUtil::IsInMapRange(31, 0) || MapUtil::IsInMapCellRange(1, 0));
    EXPECT_THAT(MapUtil::GetGridPos(15, 15), IsAt(0, 0));
    EXPECT_THAT(MapHelper::s_MapConfig().GetTerrainPos(0, 0), IsAt(0, 0));
    EXPECT_EQ(MapHelper::s_MapConfig().GetMapTemplatePathByCfg(0, 0), Piece("map_mine_area", "NeutralMine"));
    EXPECT_EQ(MapHelper::s_MapConfig().GetLakeName(0, 0), "");
}

TEST_F(MapGeometryTest, ADecorationByteHoldsATypeAndAnIndex) {
    std::uint8_t type = 0;
    // 133 = 2 * 64 + 5: the upper two bits are the type, the lower six the index. In 64 those six
    // bits are empty, as in 0, and both merge to 0.
    EXPECT_EQ(BaseMapConfig::ParseCfg(133, type), 5);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(BaseMapConfig::CalcMergeResult(0, 3), 0);
    EXPECT_EQ(BaseMapConfig::CalcMergeResult(64, 3), 0);
    EXPECT_FAILS(MapHelper::s_MapConfig().MergeCfg({AsBytes("short")}), "a layer of 5 bytes");
}

} // namespace
} // namespace qx::test
