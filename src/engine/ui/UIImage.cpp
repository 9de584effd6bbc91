/*
 * Draws a texture region as up to nine quads, so that borders keep their size while the centre
 * stretches. SetTexture stores the picture and takes over its size; Collect then builds the mesh
 * from the object's current size and maps each vertex through Stored.
 */
#include "engine/ui/UIImage.h"

#include "engine/script/Registry.h"

namespace qx {

// For a `uvRect` covering the whole texture, the upright top left (0, 1) has the share (0, 1) and
// lands on (1, 1), the top right.
Vector2 UITexture::Stored(Vector2 uv) const {
    if (!isRotated)
        return uv;
    const Vector2 corner(uvRect.x, uvRect.y), extent(uvRect.width, uvRect.height), share = (uv - corner) / extent;
    return corner + Vector2(share.y, 1 - share.x) * extent;
}

void UIImage::SetTexture(const UITexture& texture) {
    m_Texture = texture;
    SetSize(texture.size.x, texture.size.y);
    Invalidate();
}

void UIImage::SetBlending(bool blends) {
    SetSharedMaterial(&Material::BuiltIn(blends ? "Engine/Sprite" : "Engine/Copy"));
}

void UIImage::Collect(std::vector<Piece>& pieces) {
    if (GraphicsAsset::IsLost(m_Texture.texture) || !m_Texture.texture)
        return;

    // The four grid lines of each axis, in the picture and in this object, from the top left corner.
    const Vector2 source = m_Texture.size, size(Width(), Height());
    const Rect grid = m_Texture.grid.value_or(Rect{0, 0, source.x, source.y}), uv = m_Texture.uvRect;
    const Vector2 before(grid.x, grid.y), after = source - before - Vector2(grid.width, grid.height);
    // Borders shrink when the object cannot hold them: 10 + 10 pixels in a width of 15 give 0.75,
    // so 7.5 each and no centre. The lower bound of 1 avoids dividing by zero without borders.
    const Vector2 squeeze = glm::min(size / glm::max(before + after, 1.f), 1.f);
    const Vector2 from[] = {{0, 0}, before / source, 1.f - after / source, {1, 1}};
    const Vector2 to[] = {{0, 0}, before * squeeze, size - after * squeeze, size};

    m_Shape.vertices.clear();
    m_Shape.indices.clear();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Each pair holds a position and a texture share along one axis, not x and y. Both
            // vertical values are flipped, as the grid counts downwards.
            const Vector2 left(to[column].x, from[column].x), right(to[column + 1].x, from[column + 1].x);
            const Vector2 top(-to[row].y, 1 - from[row].y), bottom(-to[row + 1].y, 1 - from[row + 1].y);
            const Vector2 width = right - left, height = top - bottom;
            // Without a grid the borders are empty, and the middle cell alone remains.
            if (width[0] > 0 && height[0] > 0)
                m_Shape.AddQuad({left[0], bottom[0], width[0], height[0]},
                                {uv.x + left[1] * uv.width, uv.y + bottom[1] * uv.height, width[1] * uv.width,
                                 height[1] * uv.height});
        }
    for (Vertex& vertex : m_Shape.vertices)
        vertex.uv = m_Texture.Stored(vertex.uv);
    // The piece points to m_Shape, which therefore has to stay a member.
    pieces.push_back({&m_Shape, m_Texture.texture});
}

QX_CLASS(UIImage, "Engine.UIImage", UIObject) {
    c.Static("New", [](Texture& texture) {
        auto& image = UIObject::Create<UIImage>(texture.Name());
        image.SetTexture(UITexture::Whole(texture));
        return &image;
    });
    c.Property("texture", [](UIImage& self) { return self.GetTexture().texture; });
}

} // namespace qx
