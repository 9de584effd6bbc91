#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "worldmap/MapLayer.h"
#include "worldmap/NameIndex.h"

#include <array>

namespace qx {

enum class MapRootType { BAFFLE = 0, TERRAIN = 1, Lake = 2, BTree = 3, FTree = 4, Hill = 5, Decal = 6, Object = 7 };

/// The top two bits of a byte of the decoration file.
enum class DecorateType { Lake = 1, Hill = 2, Object = 3 };

/// Collects what the artists placed on a map, layer by layer, and writes the files of docs/content.md from it.
/// Main thread only.
class BaseMapConfig : public Object {
public:
    /// The lake, hill and object layers. Each has a byte for every grid, or none at all.
    using MergeInputs = std::array<ByteView, 3>;

    explicit BaseMapConfig(int gridsPerSide = 1201, int gridsPerCell = 51)
        : totalGridCnt(gridsPerSide), cellGridCnt(gridsPerCell) {}

    const int totalGridCnt;             ///< Along one side of the map.
    const int cellGridCnt;              ///< Along one side of a cell.
    const Vector2 gridSize{2.6f, 1.3f}; ///< The size of one grid's diamond, in world units.
    std::string exportCfgDir;

    int gridCenter() const { return totalGridCnt / 2; }
    /// Enough to cover the grids, and odd so that one cell is the middle.
    int totalCellCnt() const { return (totalGridCnt + cellGridCnt - 1) / cellGridCnt | 1; }
    int cellCenter() const { return totalCellCnt() / 2; }
    Vector2 cellSize() const { return gridSize * static_cast<float>(cellGridCnt); }

    // The ground piece of a cell: its template, by position and chance or from the terrain file (empty for none), and
    // its place in the world.
    virtual std::string GetRandomMapTemplatePath(int x, int y);
    virtual std::string GetMapTemplatePathByCfg(int x, int y);
    virtual Vector3 GetTerrainPos(int x, int y);
    std::string GetRandomMapTemplatePath(GridPoint cell) { return GetRandomMapTemplatePath(cell.x, cell.y); }
    std::string GetMapTemplatePathByCfg(GridPoint cell) { return GetMapTemplatePathByCfg(cell.x, cell.y); }
    Vector3 GetTerrainPos(GridPoint cell) { return GetTerrainPos(cell.x, cell.y); }

    /// What the layer's file has on a grid; empty for nothing.
    virtual std::string GetLakeName(int x, int y);
    virtual std::string GetHillName(int x, int y);

    // Each registers one placed piece by its scene name. A key that is taken or off the map is ignored; an unknown name
    // is logged. Trees, decals and objects learn any name that has a template. Terrain goes by cell, the rest by grid.
    void AddTerrainChar(GridPoint key, std::string_view name);
    void AddLakeChar(GridPoint key, std::string_view name);
    void AddHillChar(GridPoint key, std::string_view name);
    void AddFrontTreeChar(GridPoint key, std::string_view name);
    void AddBackTreeChar(GridPoint key, std::string_view name);
    void AddDecalChar(GridPoint key, std::string_view name);
    void AddObjcetChar(GridPoint key, std::string_view name);
    void AddBaffleChar(GridPoint key, std::string_view name);
    bool IsBaffle(GridPoint key) const;

    /// With `isRandom` false, the terrain, lakes, hills and blockers are left out and their files stay as they are.
    void Export(bool isRandom);
    void ExportCharCfgToClient(bool isRandom);
    void ExportBaffleCfgToServer();
    void ExportAssetNameToLua();

    /// The decoration layer. When the layers do not fit into one, that is logged and there are no bytes.
    Bytes MergeCfg(const MergeInputs& param) const;

    /// A decoration byte from its name index, 1 to 63, and its DecorateType; and back.
    static std::uint8_t CalcMergeResult(std::uint8_t val, std::uint8_t type);
    static std::uint8_t ParseCfg(std::uint8_t val, std::uint8_t& type);

    /// Copies what the game needs of the last export into the content project. Throws when its merge had failed.
    virtual void CopyCfgFileToProject();

    void Dispose();

protected:
    using Names = std::vector<std::string>;

    /// What one kind of map hands to the content project, and where it goes there.
    struct Delivery {
        Names gridFiles;
        std::string gridFolder; ///< Below "qx_assets".
        std::string nameTable;  ///< Below the scripts' map configuration folder.
    };

    /// A path below the world map's art folder.
    static std::string ArtPath(std::string_view path);

    /// Counted from the project, which is the folder that holds the asset folder.
    static std::string TemplatePath(std::string_view folder, std::string_view piece);

    /// The last step of a constructor.
    void ScanArtFolders();

    void Deliver(const Delivery& delivery) const;

    Names _mapNameList; ///< The ground piece of each entry of _terrainNameList.
    Names _terrainNameList, _lakeNameList, _hillNameList;

private:
    /// Logs the first grid in the way.
    bool CanMergeCfg(const MergeInputs& bytes) const;

    std::string ExportPath(std::string_view fileName) const;
    void ExportLayer(const std::string& fileName, const MapLayer& layer) const;
    void WriteLayerFiles(const std::string& fileName, ByteView bytes) const;

    Names _treeNameList, _decalNameList, _objectNameList; ///< In the order they were first met.
    Names _riverNameList, _resNameList, _otherNameList;   ///< Sorted.
    /// The indexes of the lists that pieces are placed by.
    NameIndex _terrainNames, _lakeNames, _hillNames, _treeNames, _decalNames, _objectNames;

    MapLayer _terrainCharDic{totalCellCnt()};
    MapLayer _lakeCharDic{totalGridCnt}, _hillCharDic{totalGridCnt};
    MapLayer _fTreeCharDic{totalGridCnt}, _bTreeCharDic{totalGridCnt};
    MapLayer _decalCharDic{totalGridCnt}, _objectCharDic{totalGridCnt};
    MapLayer _baffleCharDic{totalGridCnt}; ///< 1 for a lake, 2 for any other blocker.
};

} // namespace qx
