/*
 * Fills up a level's floors and empties its blocks, working on the transform tree alone. The tree
 * is walked afresh on each call, so floors and blocks added by hand are covered too.
 */
#include "worldmap/level/Editor_createFloor.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void Editor_createFloor::ReFreshFloorCount() {
    QX_HOOK(Editor_createFloor, ReFreshFloorCount);
    // Numbering goes on from the present child count: with 3 children and a FloorCount of 5, "4"
    // and "5" are added.
    for (int count = GetTransform().ChildCount(); count < FloorCount; ++count)
        Make<SceneObject>(std::to_string(count + 1)).GetTransform().SetParent(&GetTransform(), false);
}

void Editor_createFloor::RemoveAllRoad() {
    QX_HOOK(Editor_createFloor, RemoveAllRoad);
    for (const Transform* floor : GetTransform().Children())
        for (const Transform* block : floor->Children())
            if (Transform* items = block->Find("out_root"))
                ClearAllItemInTrs(*items);
}

void Editor_createFloor::ClearAllItemInTrs(Transform& trs) {
    QX_HOOK_STATIC(Editor_createFloor, ClearAllItemInTrs, trs);
    // The list is a copy, so destroying items cannot upset the walk, which goes from last to
    // first.
    const std::vector<Transform*> items = trs.Children();
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        (*item)->GetSceneObject().DestroyNow();
}

QX_CLASS(Editor_createFloor, "Editor_createFloor", Component) {
    c.Stored<&Editor_createFloor::FloorCount>("FloorCount");
    c.Stored<&Editor_createFloor::road>("road");
}

} // namespace qx
