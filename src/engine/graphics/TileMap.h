#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

#include <map>

namespace qx {

/// What a cell of a tile map shows.
class Tile final : public DataAsset {
public:
    Handle<Sprite> sprite;
};

/// Tiles on a grid. Cell (0, 0) lies at its origin; higher rows are drawn first.
class TileMap final : public Renderer {
public:
    struct Cell {
        int x = 0, y = 0;
        Handle<Tile> tile;
    };

    TileMap() : Renderer("Engine/Sprite") {}

    Tile* GetTile(int x, int y) const;
    void SetTile(int x, int y, Tile* tile); ///< Null empties the cell.

    /// Every cell that holds `from` gets `to`.
    void SwapTile(Tile& from, Tile& to);

private:
    friend struct Description<TileMap>;

    std::vector<Cell> Cells() const;
    void SetCells(const std::vector<Cell>& cells);
    void Collect(std::vector<Piece>& pieces) override;

    std::map<std::pair<int, int>, Handle<Tile>, std::greater<>> m_Tiles; ///< By (y, x).
    Vector2 m_CellSize{1};
    bool m_IsIsometric = false; ///< The cells are diamonds: x runs up to the right, y up to the left.
};

} // namespace qx
