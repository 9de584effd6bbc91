#pragma once

#include "engine/core/Signal.h"
#include "engine/graphics/RenderTexture.h"

namespace qx {

class Material;

/// Draws the frames. The driver starts when something is first drawn.
class Graphics {
public:
    /// Starts the driver now, and the window unless the run is headless.
    static void Start();

    /// From now on every frame draws the views that run.
    static void JoinFrames();

    static int ScreenWidth();
    static int ScreenHeight();

    /// What the views draw into and the window shows.
    static RenderTexture& Screen();

    /// The last frame, opaque; black when nothing was ever drawn.
    static Picture Screenshot();

    /// How many draw calls the last frame took.
    static int DrawCalls();

    /// Fills `target` with `source`: as it is, or through one pass of a material that takes it as "_MainTex".
    static void Blit(Texture& source, RenderTexture& target, Material* material = nullptr, std::size_t pass = 0);

    /// After the views have drawn, with the screen as the driver's target. A listener calls Start once, and leaves the
    /// scissor test off.
    static inline Signal<> s_Overlay;
};

} // namespace qx
