#pragma once

#include "engine/graphics/TileMap.h"

namespace qx {

/// Swaps three tiles of the tile map on its child "base_lv1".
class SwitchBaseTile final : public Component {
public:
    /// One swap after the other; none unless all six tiles are set.
    void SwitchBaseTileAsSeting();

    Handle<Tile> baseTile1, baseTile2, baseTile3;
    Handle<Tile> targetTile1, targetTile2, targetTile3;
};

} // namespace qx
