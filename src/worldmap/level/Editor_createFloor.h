#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace qx {

/// Lays out a level: its children are the floors, theirs the blocks, and a block's child "out_root" holds its items.
class Editor_createFloor final : public Component {
public:
    /// Adds numbered floors until there are FloorCount; it removes none.
    void ReFreshFloorCount();

    /// Destroys the items of every block.
    void RemoveAllRoad();
    static void ClearAllItemInTrs(Transform& trs);

    int FloorCount = 0;
    Handle<Sprite> road;
};

} // namespace qx
