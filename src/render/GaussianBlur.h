#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"

namespace qx {

/// Blurred pictures of the scene, for the backgrounds of windows. The caller owns each result and destroys it.
class GaussianBlur {
public:
    static Material* GaussianBlurMat();

    /// What the two cameras show, the second over the first, `downSample` times smaller and blurred. Both cameras draw
    /// to the screen afterwards.
    static Texture* GaussianStart(Camera& cam1, Camera& cam2, int downSample, int iterations, float blurRadius);
    static RenderTexture* RendTex(RenderTexture& src, int downSample, int iterations, float blurRadius);

private:
    static inline Handle<Material> s_GaussianBlurMat;
};

} // namespace qx
