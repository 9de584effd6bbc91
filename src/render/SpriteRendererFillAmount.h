#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace qx {

/// Keeps "_FillAmount" of its object's sprite material at `fillAmount`.
class SpriteRendererFillAmount final : public Component {
public:
    float fillAmount = 1;

private:
    void OnFrame() override;

    Handle<SpriteRenderer> m_SpriteRenderer;
};

} // namespace qx
