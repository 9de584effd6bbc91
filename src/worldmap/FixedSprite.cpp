/*
 * Cleans up the art of a map scene. Excute walks the known layer children and hands each to
 * CorrectSprite, which sets the sorting layer and compares sprite names with the pictures on disk.
 * CorrectStaticObjects works on its own, for callers that bring the root and the set of used
 * grids.
 */
#include "worldmap/FixedSprite.h"

#include "engine/core/Console.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "worldmap/MapHelper.h"
#include "worldmap/MapUtil.h"

#include <algorithm>

namespace qx {

void FixedSprite::Excute() {
    QX_HOOK(FixedSprite, Excute);
    const Transform& layers = GetTransform();
    CorrectSprite(layers.Find("decal"), LayerName_Decal);
    CorrectSprite(layers.Find("object"), LayerName_Object);
    CorrectSprite(layers.Find("lake"), LayerName_Lake);
    CorrectSprite(layers.Find("plant(back)"), LayerName_PlantBack);
    CorrectSprite(layers.Find("plant(front)"), LayerName_PlantFront);
    CorrectSprite(layers.Find("hill"), LayerName_Hill);
}

void FixedSprite::CorrectSprite(Transform* root, const std::string& sortingLayerName) {
    QX_HOOK_STATIC(FixedSprite, CorrectSprite, root, sortingLayerName);
    // A map need not have every layer, so a missing child is passed over in silence.
    if (!root)
        return;
    const std::size_t bracket = root->Name().find('(');
    // "plant(back)" and "plant(front)" both give "plant", so the two layers share one art folder.
    // With no bracket, or one at the very start, the whole name is used.
    const std::string dirName = root->Name().substr(0, bracket > 0 ? bracket : std::string::npos);
    const std::string artFolder = MapHelper::s_MapArtDir() + "/" + dirName;
    const std::vector<std::string> pictures = MapUtil::GetPictureNames(artFolder);
    for (SpriteRenderer* renderer : root->GetSceneObject().GetComponentsInChildren<SpriteRenderer>()) {
        renderer->SetSortingLayerName(sortingLayerName);
        const std::string artName = MapUtil::GetAssetName(dirName, renderer->Name());
        // The binary search needs the picture names in ascending order. The sorting layer is
        // already set by now, so a sprite without a picture keeps it.
        if (!std::ranges::binary_search(pictures, artName))
            Console::Warning("the sprite '{}' has no picture '{}.png' in '{}'", renderer->Name(), artName, artFolder);
    }
}

// The first child on a grid stays and later ones go. The set outlives the call, so passing it on
// to another root makes the grids unique across both.
void FixedSprite::CorrectStaticObjects(Transform* root, std::set<GridPoint>& gridHash, bool isBottom) {
    QX_HOOK_STATIC(FixedSprite, CorrectStaticObjects, root, gridHash, isBottom);
    if (!root)
        return;
    // Destruction waits until the loop is over, because removing a child would change the list
    // that the loop is walking.
    std::vector<SceneObject*> duplicates;
    for (Transform* child : root->Children()) {
        const Vector2 position = child->Position();
        const GridPoint grid =
            isBottom ? MapUtil::GetGridByWorldPosBottom(position) : MapUtil::GetGridByWorldPos(position);
        if (gridHash.insert(grid).second)
            child->SetPosition(isBottom ? MapUtil::GetGridPosBottom(grid) : MapUtil::GetGridPos(grid));
        else
            duplicates.push_back(&child->GetSceneObject());
    }
    for (SceneObject* duplicate : duplicates) {
        Console::Info("{}", duplicate->Name());
        duplicate->DestroyNow();
    }
}

QX_CLASS(FixedSprite, "qx.worldMap.FixedSprite", Component) {}

} // namespace qx
