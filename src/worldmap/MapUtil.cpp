/*
 * Converts between lattice indices and world positions, and turns the names of placed pieces into
 * asset names. Both lattices share one formula in Lattice and differ only in the centre and
 * diamond size, which Grids and Cells read from the current configuration on each call. The
 * results therefore change with MapHelper::Init, and a first call may build the configuration.
 * Positions off the map are converted like others; the range checks are separate.
 */
#include "worldmap/MapUtil.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FileUtils.h"
#include "worldmap/MapHelper.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

/// Diamonds of one size around the origin.
struct Lattice {
    // The index of the middle diamond, the same on both axes.
    int center;
    Vector2 size;

    // A higher x leads left and down, a higher y right and down. With center 15 and size (2, 1),
    // the point (15, 16) lies at (1, -0.5). The 64-bit parameters keep the differences from
    // overflowing for extreme indices.
    Vector3 PositionOf(std::int64_t x, std::int64_t y) const {
        return {static_cast<float>(y - x) * 0.5f * size.x, static_cast<float>(center - x + center - y) * 0.5f * size.y,
                0};
    }

    GridPoint Nearest(Vector2 position) const {
        const Vector2 steps = position / size;
        // Solves PositionOf for x and y. The position (1, -0.5) from above is (0.5, -0.5) in
        // steps, whose sum 0 gives x = 15 and whose difference 1 gives y = 16.
        return {center - Round(steps.x + steps.y), center + Round(steps.x - steps.y)};
    }

    /// Ties go to the even neighbour. What is too large for an int, or no number, ends up far off any map.
    static int Round(float steps) {
        // Small enough that adding the centre still fits an int. fmin passes over a NaN, which so
        // becomes this value too.
        constexpr float FAR_AWAY = 1e9f;
        return static_cast<int>(std::nearbyint(std::fmax(-FAR_AWAY, std::fmin(steps, FAR_AWAY))));
    }
};

Lattice Grids() {
    const BaseMapConfig& config = MapHelper::s_MapConfig();
    return {config.gridCenter(), config.gridSize};
}

Lattice Cells() {
    const BaseMapConfig& config = MapHelper::s_MapConfig();
    return {config.cellCenter(), config.cellSize()};
}

/// The text before the mark, unless there is no mark or nothing before it.
std::string_view CutAt(std::string_view text, std::size_t mark) {
    // A missing mark is npos, which also counts as above 0; substr then keeps the whole text.
    return mark > 0 ? text.substr(0, mark) : text;
}

} // namespace

Vector3 MapUtil::GetGridPos(int gridX, int gridY) {
    QX_HOOK_STATIC(MapUtil, GetGridPos, gridX, gridY);
    return Grids().PositionOf(gridX, gridY);
}

Vector3 MapUtil::GetGridPosBottom(GridPoint grid) {
    QX_HOOK_STATIC(MapUtil, GetGridPosBottom, grid);
    return GetGridPos(grid) + Vector3(0, Grids().size.y * -0.5f, 0);
}

GridPoint MapUtil::GetGridByWorldPos(Vector2 pos) {
    QX_HOOK_STATIC(MapUtil, GetGridByWorldPos, pos);
    return Grids().Nearest(pos);
}

GridPoint MapUtil::GetGridByWorldPosBottom(Vector2 pos) {
    QX_HOOK_STATIC(MapUtil, GetGridByWorldPosBottom, pos);
    const Lattice grids = Grids();
    // The bottom vertex lies half a height below the centre, so the position is raised by that
    // much before the search.
    return grids.Nearest({pos.x, grids.size.y * 0.5f + pos.y});
}

Vector3 MapUtil::GetCellPos(int cellX, int cellY) {
    QX_HOOK_STATIC(MapUtil, GetCellPos, cellX, cellY);
    return Cells().PositionOf(cellX, cellY);
}

GridPoint MapUtil::GetCellGridByWorldPos(Vector2 pos) {
    QX_HOOK_STATIC(MapUtil, GetCellGridByWorldPos, pos);
    return Cells().Nearest(pos);
}

bool MapUtil::IsInMapRange(int x, int y) {
    QX_HOOK_STATIC(MapUtil, IsInMapRange, x, y);
    return GridPoint{x, y}.IsWithin(MapHelper::s_MapConfig().totalGridCnt);
}

bool MapUtil::IsInMapCellRange(int x, int y) {
    QX_HOOK_STATIC(MapUtil, IsInMapCellRange, x, y);
    return GridPoint{x, y}.IsWithin(MapHelper::s_MapConfig().totalCellCnt());
}

std::string MapUtil::GetNameKey(std::string_view name) {
    QX_HOOK_STATIC(MapUtil, GetNameKey, name);
    // The copy suffix goes first, as it stands last: "lake_lake001@3_4 (2)" becomes
    // "lake_lake001@3_4", then "lake_lake001".
    const std::string_view original = CutAt(name, name.rfind(" ("));
    return std::string(CutAt(original, original.find('@')));
}

std::string MapUtil::GetAssetName(const std::string& dirName, std::string_view name) {
    QX_HOOK_STATIC(MapUtil, GetAssetName, dirName, name);
    const std::string key = GetNameKey(name), prefix = dirName + "_";
    // The prefix counts wherever it occurs in the key, not just at its start.
    return key.find(prefix) != std::string::npos ? key : prefix + key;
}

std::vector<std::string> MapUtil::GetPictureNames(const std::string& folder) {
    QX_HOOK_STATIC(MapUtil, GetPictureNames, folder);
    std::vector<std::string> names = FileUtils::GetFiles(folder, "*.png", FileUtils::SearchOption::AllDirectories);
    for (std::string& name : names)
        name = FileUtils::GetFileNameWithoutExtension(name).value_or("");
    // Sorted after the folders are cut off, so the order depends on the bare names alone. Equal
    // names from different subfolders all stay.
    std::ranges::sort(names);
    return names;
}

QX_CLASS(GridPoint, "qx.worldMap.GridPoint") {
    c.Stored<&GridPoint::x>("x");
    c.Stored<&GridPoint::y>("y");
}

QX_CLASS(MapUtil, "qx.worldMap.MapUtil") {}

} // namespace qx
