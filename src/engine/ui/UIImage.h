#pragma once

#include "engine/ui/UIObject.h"

namespace qx {

/// A picture of the interface: a part of a texture.
struct UITexture {
    static UITexture Whole(Texture& texture) { return {texture, {0, 0, 1, 1}, {texture.Width(), texture.Height()}}; }

    /// Where a point of `uvRect` really lies in the texture: elsewhere when the picture is stored rotated.
    Vector2 Stored(Vector2 uv) const;

    Handle<Texture> texture;
    Rect uvRect;
    Vector2 size;           ///< In pixels, upright.
    bool isRotated = false; ///< It is stored a quarter turn clockwise.

    /// The nine-slice grid's centre, which alone stretches, in pixels from the top left corner.
    std::optional<Rect> grid;
};

class UIImage final : public UIObject {
public:
    const UITexture& GetTexture() const { return m_Texture; }

    /// Takes the picture's size too.
    void SetTexture(const UITexture& texture);

    /// Without blending it replaces what lies under it, whatever its alpha.
    void SetBlending(bool blends);

private:
    void Collect(std::vector<Piece>& pieces) override;

    UITexture m_Texture;
    Shape m_Shape;
};

} // namespace qx
