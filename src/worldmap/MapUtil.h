#pragma once

#include "engine/core/Math.h"
#include "worldmap/GridPoint.h"

#include <string>
#include <string_view>
#include <vector>

namespace qx {

/// Between world positions and the two isometric lattices of the current map configuration: the fine grids, and the
/// cells, each a square block of grids. The middle grid and the middle cell lie at the origin.
class MapUtil {
public:
    /// The centre of a grid's diamond, or its bottom vertex.
    static Vector3 GetGridPos(int gridX, int gridY);
    static Vector3 GetGridPos(GridPoint grid) { return GetGridPos(grid.x, grid.y); }
    static Vector3 GetGridPosBottom(GridPoint grid);

    /// The grid whose centre, or bottom vertex, is nearest. It may lie outside the map.
    static GridPoint GetGridByWorldPos(Vector2 pos);
    static GridPoint GetGridByWorldPosBottom(Vector2 pos);

    static Vector3 GetCellPos(int cellX, int cellY);
    static Vector3 GetCellPos(GridPoint grid) { return GetCellPos(grid.x, grid.y); }
    static GridPoint GetCellGridByWorldPos(Vector2 pos);

    static bool IsInMapRange(int x, int y);
    static bool IsInMapRange(GridPoint grid) { return IsInMapRange(grid.x, grid.y); }
    static bool IsInMapCellRange(int x, int y);
    static bool IsInMapCellRange(GridPoint grid) { return IsInMapCellRange(grid.x, grid.y); }

    /// A placed piece's name without its copy suffix, " (2)", and its position suffix, "@3_4".
    static std::string GetNameKey(std::string_view name);

    /// The same, led by `dirName` and "_" unless it holds them already.
    static std::string GetAssetName(const std::string& dirName, std::string_view name);

    /// The PNG files in and below a folder, without their ending and sorted; none when the folder is missing.
    static std::vector<std::string> GetPictureNames(const std::string& folder);
};

} // namespace qx
