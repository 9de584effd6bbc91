#pragma once

#include "worldmap/BaseMapConfig.h"

#include <memory>

namespace qx {

enum class MapType { WorldMap = 0, MineArea = 1 };

/// Holds the map configuration that all the map tools work on. Main thread only.
class MapHelper {
public:
    /// Forgets the current configuration; the next one is of this kind.
    static void Init(MapType mapType);
    static void Clear();

    /// Made on first use, which scans the art folders.
    static BaseMapConfig& s_MapConfig();

    /// The project's asset folder, absolute. Unless it was set, it is the build's setting "assetFolder", which counts
    /// from the content folder.
    static std::string AssetFolder();
    static void SetAssetFolder(std::string folder) { s_AssetFolder = std::move(folder); }

    static std::string s_MapArtDir() { return AssetFolder() + "/Art/WorldMap2d/MapArt"; }

    static inline MapType s_MapType = MapType::WorldMap;

    /// Where the content project keeps the files that ship unchanged, counted from that project's folder.
    static inline std::string s_ShippedFolder = "Assets/Shipped";

private:
    static inline std::shared_ptr<BaseMapConfig> _mapConfig;
    static inline std::string s_AssetFolder;
};

} // namespace qx
