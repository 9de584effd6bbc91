#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace qx {

/// Hands the texture of an alpha mask to a building's sprite as "_AlphaChanel", as soon as that texture is there.
class CityBuildingEntity final : public Component {
public:
    Handle<Sprite> AlphaChanel;
    Handle<SpriteRenderer> Renderer;
    int BlockSize = 0; ///< Its footprint, for the scripts.

private:
    void OnFirstFrame() override;
    Routine HandOverMask();
};

} // namespace qx
