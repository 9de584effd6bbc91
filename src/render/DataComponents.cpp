// Components that scenes carry for their data alone.

#include "engine/graphics/TileMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

namespace qx {

// Has no behaviour of its own; the list of tiles is there for others to fill and read.
struct AutoCreateShadow final : Component {
    std::vector<Handle<Tile>> tileBase;
};

// Also without behaviour: two sprites and a list of objects, the list empty until filled.
struct PveCellCtrller final : Component {
    Handle<Sprite> road, spriteMask;
    std::vector<Handle<SceneObject>> out_objList;
};

// Carries no data, so its presence on an object is all it tells.
struct MeshPainter final : Component {};

QX_CLASS(AutoCreateShadow, "AutoCreateShadow", Component) {
    // A field added to the struct needs its own line here to be described as well.
    c.Stored<&AutoCreateShadow::tileBase>("tileBase");
}

QX_CLASS(PveCellCtrller, "PveCellCtrller", Component) {
    c.Stored<&PveCellCtrller::road>("road");
    c.Stored<&PveCellCtrller::spriteMask>("spriteMask");
    c.Stored<&PveCellCtrller::out_objList>("out_objList");
}

QX_CLASS(MeshPainter, "MeshPainter", Component) {}

} // namespace qx
