/*
 * Holds the state of a renderer that draws one sprite with a tint and a mask interaction. Its
 * setters all go through the inherited Change, so new code should not write to the members
 * directly.
 */
#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace qx {

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() : Renderer("Engine/Sprite") {}

    Handle<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Handle<Sprite> sprite) { Change(m_Sprite, sprite); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }
    MaskInteraction GetMaskInteraction() const { return m_Mask; }
    void SetMaskInteraction(MaskInteraction mask) { Change(m_Mask, mask); }

private:
    void Collect(std::vector<Piece>& pieces) override;

    Handle<Sprite> m_Sprite;
    Color m_Color;
    MaskInteraction m_Mask = MaskInteraction::None;
};

} // namespace qx
