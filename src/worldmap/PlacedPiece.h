#pragma once

#include "worldmap/BaseMapConfig.h"

namespace qx {

/// One thing that an artist put on the map.
struct PlacedPiece {
    MapRootType layer;
    GridPoint key;
    std::string name;

    /// From a JSON array of {"layer", "x", "y", "name"}. An error names the file and the piece.
    static std::vector<PlacedPiece> ReadFile(const std::string& path);

    void AddTo(BaseMapConfig& config) const;
};

} // namespace qx
