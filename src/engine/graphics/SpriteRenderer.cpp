/*
 * Turns the renderer's sprite, color and mask interaction into pieces through the inherited
 * CollectSprite, and registers the same three as stored properties, so that scripts use the
 * setters too.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/script/Registry.h"

namespace qx {

void SpriteRenderer::Collect(std::vector<Piece>& pieces) {
    CollectSprite(m_Sprite, {.tint = m_Color, .mask = m_Mask}, pieces);
}

QX_CLASS(SpriteRenderer, "Engine.SpriteRenderer", Renderer) {
    c.StoredProperty<&SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite>("sprite");
    c.StoredProperty<&SpriteRenderer::GetColor, &SpriteRenderer::SetColor>("color");
    c.StoredProperty<&SpriteRenderer::GetMaskInteraction, &SpriteRenderer::SetMaskInteraction>("maskInteraction");
}

} // namespace qx
