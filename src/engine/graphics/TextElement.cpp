/*
 * Draws text as one textured quad that is made when it is first collected and then kept. Setters
 * that affect the picture or its size drop the texture, and the next Collect rasterizes the text
 * again and rebuilds the shape with it.
 */
#include "engine/graphics/TextElement.h"

#include "engine/graphics/Font.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {

void TextElement::SetFontSize(int size) {
    Restyle(m_FontSize, std::clamp(size, 1, 256));
}

void TextElement::SetOutline(int width) {
    Restyle(m_Outline, std::clamp(width, 0, 8));
}

void TextElement::SetPixelsPerUnit(float pixels) {
    // The negated test also turns NaN away, which would spoil the divisions in Collect.
    if (!(pixels > 0))
        throw ArgumentError("the text of '{}' cannot have {} pixels per unit", Name(), pixels);
    Restyle(m_PixelsPerUnit, pixels);
}

void TextElement::DropTexture() {
    if (m_Texture)
        m_Texture->DestroyNow();
}

void TextElement::Collect(std::vector<Piece>& pieces) {
    if (m_Text.empty())
        return;
    if (!m_Texture) {
        m_Texture = Make<Texture>(Font::Rasterize(m_Text, m_FontSize, m_Outline));
        const Vector2 pixels(m_Texture->Width(), m_Texture->Height());
        // Rounds the pivot to a whole pixel before scaling: 101 pixels with a pivot of 0.25 shift
        // by 25, not 25.25.
        const Vector2 corner = -glm::round(m_Pivot * pixels) / m_PixelsPerUnit, size = pixels / m_PixelsPerUnit;
        m_Shape = {};
        m_Shape.AddQuad({corner.x, corner.y, size.x, size.y});
    }
    // The color is only a tint on the piece, so changing it needs no new texture. The piece points
    // at m_Shape, which must stay in place while it is used.
    pieces.push_back({&m_Shape, m_Texture, m_Color});
}

QX_CLASS(TextElement, "Engine.TextElement", Renderer) {
    c.StoredProperty<&TextElement::Text, &TextElement::SetText>("text");
    c.StoredProperty<&TextElement::FontSize, &TextElement::SetFontSize>("fontSize");
    c.StoredProperty<&TextElement::Outline, &TextElement::SetOutline>("outline");
    c.StoredProperty<&TextElement::PixelsPerUnit, &TextElement::SetPixelsPerUnit>("pixelsPerUnit");
    c.StoredProperty<&TextElement::Pivot, &TextElement::SetPivot>("pivot");
    c.StoredProperty<&TextElement::GetColor, &TextElement::SetColor>("color");
}

} // namespace qx
