#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/UIImage.h"

namespace qx {

/// Shows a render texture in a placeholder of the interface. The scripts point a camera at the texture.
class RenderImage final : public Object {
public:
    /// Makes the texture and its image, and turns the mesh into a backdrop at the camera's far plane that shows what of
    /// the one or two images lies behind the placeholder. Only the first call before a Dispose does anything.
    void SetBackground(UIPlaceholder& holder, UIObject& bgImage1, UIObject* bgImage2, MeshFilter* bgMeshFilter,
                       MeshRenderer* bgMeshRenderer, Camera& camera, int antiAliasing);
    void Dispose();

    Handle<UIImage> _image;
    Handle<RenderTexture> _renderTexture;

    // For new render textures.
    static inline int depth = 24;
    static inline int renderTextureFormat = 0; ///< 0, 8 bits a channel, is the only one.
    static inline FilterMode filterMode = FilterMode::Bilinear;

private:
    /// The texture coordinates of the part of the image under `localRect`: bottom left, top left, top right and
    /// bottom right.
    std::array<Vector2, 4> GetImageUVRect(const UIImage& image, Rect localRect);
};

} // namespace qx
