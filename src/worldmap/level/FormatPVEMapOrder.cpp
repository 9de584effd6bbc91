/*
 * Prepares a level's pieces for drawing by giving them one sorting layer and order and a depth
 * taken from their height. It handles direct children only, and those without a SpriteRenderer
 * still get the new depth.
 */
#include "worldmap/level/FormatPVEMapOrder.h"

#include "engine/graphics/Layers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/Utils.h"

namespace qx {

void FormatPVEMapOrder::FormatOrder() {
    QX_HOOK(FormatPVEMapOrder, FormatOrder);
    // Comes first, because moving the parent changes the world positions read below.
    GetTransform().SetLocalPosition(Vector3(0));
    for (Transform* child : GetTransform().Children()) {
        const Vector3 position = child->Position();
        // A child at height -2 gets z = -2, so lower pieces have the smaller z.
        child->SetLocalPosition({position.x, position.y, position.y});
        if (auto* renderer = child->GetSceneObject().GetComponent<SpriteRenderer>()) {
            renderer->SetSortingLayerName("48");
            renderer->SetSortingOrder(0);
        }
    }
    Utils::SetLayer(&GetSceneObject(), Layers::FromName("ProgramerUsage_PVE"), true);
}

QX_CLASS(FormatPVEMapOrder, "FormatPVEMapOrder", Component) {}

} // namespace qx
