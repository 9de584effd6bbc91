/*
 * Waits frame by frame until the mask sprite has a texture, then puts that texture in the
 * renderer's property block once and ends.
 */
#include "render/CityBuildingEntity.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void CityBuildingEntity::OnFirstFrame() {
    QX_HOOK(CityBuildingEntity, OnFirstFrame);
    StartRoutine(HandOverMask());
}

Routine CityBuildingEntity::HandOverMask() {
    QX_HOOK_ROUTINE(CityBuildingEntity, HandOverMask, this);
    // Both handles are tested again after each wait, so the routine ends quietly if either is
    // unset by then.
    while (Renderer && AlphaChanel) {
        if (Texture* mask = AlphaChanel->GetTexture()) {
            // Starting from the renderer's present block keeps the properties already set on it.
            PropertyBlock block = Renderer->GetPropertyBlock();
            block.SetTexture(PropertyId("_AlphaChanel"), mask);
            Renderer->SetPropertyBlock(block);
            co_return;
        }
        co_await NextFrame();
    }
}

QX_CLASS(CityBuildingEntity, "CityBuildingEntity", Component) {
    c.StoredField<&CityBuildingEntity::AlphaChanel>("AlphaChanel");
    c.StoredField<&CityBuildingEntity::Renderer>("Renderer");
    c.StoredField<&CityBuildingEntity::BlockSize>("BlockSize");
}

} // namespace qx
