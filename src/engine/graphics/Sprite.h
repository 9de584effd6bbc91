#pragma once

#include "engine/graphics/Shape.h"
#include "engine/graphics/Texture.h"

namespace qx {

/// A rectangle of a texture, with its size in the world.
class Sprite final : public GraphicsAsset {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    /// `pixels` counts from the texture's top left corner; `pivot` runs from (0, 0), bottom left, to (1, 1).
    Sprite(Texture& texture, Rect pixels, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = PIXELS_PER_UNIT);

    /// Whether a sprite's pixels, counted from the top left corner, lie inside a texture of that size and hold some.
    static bool Fits(Rect pixels, Vector2 textureSize);

    /// A late-bound sprite: it stands for a sprite of an atlas, which it asks for when it is needed and not in memory.
    Sprite(std::string atlasName, std::string spriteName);

    /// The sprite that has the picture: this one, or the atlas's. Null while the atlas is not in memory.
    Sprite* Resolve();

    /// Null while it has none.
    Texture* GetTexture();

    // A resolved sprite's texture and shape.
    Handle<Texture> TextureHandle() const { return m_Texture; }
    const Shape& GetShape() const { return m_Shape; }

private:
    Handle<Texture> m_Texture;
    Shape m_Shape;

    std::string m_AtlasName, m_NameInAtlas;
    Handle<Sprite> m_Bound;
    int m_AskedAt = -1; ///< The atlases' epoch at the last request.
};

} // namespace qx
