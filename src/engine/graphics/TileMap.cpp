/*
 * Keeps tiles by cell and turns them into sprite pieces at the cells' positions. The keys hold y
 * before x, so each conversion between a key and coordinates has to swap the two. Edits end in
 * Invalidate, and Collect works the positions out afresh.
 */
#include "engine/graphics/TileMap.h"

#include "engine/script/Registry.h"

namespace qx {

Tile* TileMap::GetTile(int x, int y) const {
    const auto cell = m_Tiles.find({y, x});
    return cell != m_Tiles.end() ? cell->second.Get() : nullptr;
}

// A null tile empties the cell instead of storing an empty handle.
void TileMap::SetTile(int x, int y, Tile* tile) {
    if (tile)
        m_Tiles[{y, x}] = tile;
    else
        m_Tiles.erase({y, x});
    Invalidate();
}

// Replaces the tile in every cell that holds it; the keys stay, so changing the handles during the
// loop is fine.
void TileMap::SwapTile(Tile& from, Tile& to) {
    for (auto& [place, tile] : m_Tiles)
        if (tile.Get() == &from)
            tile = to;
    Invalidate();
}

std::vector<TileMap::Cell> TileMap::Cells() const {
    std::vector<Cell> cells;
    for (const auto& [place, tile] : m_Tiles)
        cells.push_back({place.second, place.first, tile});
    return cells;
}

// Replaces the whole content. Where a cell is listed twice the later entry wins, and one without a
// tile clears the cell.
void TileMap::SetCells(const std::vector<Cell>& cells) {
    m_Tiles.clear();
    for (const Cell& cell : cells)
        SetTile(cell.x, cell.y, cell.tile.Get());
}

void TileMap::Collect(std::vector<Piece>& pieces) {
    for (const auto& [place, tile] : m_Tiles) {
        const Vector2 cell(place.second, place.first);
        // Isometric cells lie on a diamond: (2, 0) goes to (1, 1) and (0, 2) to (-1, 1), before
        // the cell size is applied.
        const Vector2 steps = m_IsIsometric ? Vector2(cell.x - cell.y, cell.x + cell.y) / 2.f : cell;
        if (tile)
            CollectSprite(tile->sprite, {.offset = {steps * m_CellSize, 0}}, pieces);
    }
}

QX_CLASS(Tile, "Engine.Tile", DataAsset) {
    c.Static("New", [](Sprite& sprite) {
        Tile& tile = Make<Tile>();
        tile.sprite = sprite;
        return &tile;
    });
    c.ReadOnlyField<&Tile::sprite>("sprite");
    c.Stored<&Tile::sprite>("sprite");
}

QX_CLASS(TileMap::Cell, "Engine.TileMapCell") {
    c.Stored<&TileMap::Cell::x>("x");
    c.Stored<&TileMap::Cell::y>("y");
    c.Stored<&TileMap::Cell::tile>("tile");
}

QX_CLASS(TileMap, "Engine.TileMap", Renderer) {
    c.Stored<&TileMap::m_CellSize>("cellSize");
    c.Stored<&TileMap::m_IsIsometric>("isometric");
    c.Stored<&TileMap::Cells, &TileMap::SetCells>("cells");
    c.Method<&TileMap::GetTile>("GetTile");
    c.Method<&TileMap::SetTile>("SetTile");
    c.Method<&TileMap::SwapTile>("SwapTile");
}

} // namespace qx
