/*
 * Swaps three base tiles for their targets on the tile map of the child "base_lv1", when a message
 * asks for it.
 */
#include "render/SwitchBaseTile.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void SwitchBaseTile::SwitchBaseTileAsSeting() {
    QX_HOOK(SwitchBaseTile, SwitchBaseTileAsSeting);
    // A single unset tile stops all three swaps, without an error and before the map is looked
    // for.
    if (!baseTile1 || !baseTile2 || !baseTile3 || !targetTile1 || !targetTile2 || !targetTile3)
        return;
    const Transform* child = GetTransform().Find("base_lv1");
    TileMap* map = child ? child->GetSceneObject().GetComponent<TileMap>() : nullptr;
    if (!map)
        throw Error("cannot switch the tiles of '{}': it has no child \"base_lv1\" with a tile map", Name());
    // The swaps follow one another on the same map, so their order matters: if targetTile1 is also
    // baseTile2, the tiles just placed are swapped again by the next line.
    map->SwapTile(*baseTile1, *targetTile1);
    map->SwapTile(*baseTile2, *targetTile2);
    map->SwapTile(*baseTile3, *targetTile3);
}

QX_CLASS(SwitchBaseTile, "SwitchBaseTile", Component) {
    c.Stored<&SwitchBaseTile::baseTile1>("baseTile1");
    c.Stored<&SwitchBaseTile::baseTile2>("baseTile2");
    c.Stored<&SwitchBaseTile::baseTile3>("baseTile3");
    c.Stored<&SwitchBaseTile::targetTile1>("targetTile1");
    c.Stored<&SwitchBaseTile::targetTile2>("targetTile2");
    c.Stored<&SwitchBaseTile::targetTile3>("targetTile3");
    c.Message<&SwitchBaseTile::SwitchBaseTileAsSeting>("SwitchBaseTileAsSeting");
}

} // namespace qx
