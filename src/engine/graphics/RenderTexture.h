#pragma once

#include "engine/graphics/Texture.h"

namespace qx {

/// A texture that cameras and Graphics::Blit draw into: 8 bits a channel, transparent black at first.
class RenderTexture final : public Texture {
public:
    /// With any `depthBits` above 0 it has a 24-bit depth buffer, and the stencil buffer that sprite masks need.
    RenderTexture(int width, int height, int depthBits = 0, int samples = 1);

    int DepthBits() const { return m_DepthBits; }
    int Samples() const { return m_Samples; }

    /// Directs all drawing into it.
    void Activate();

    /// The driver's framebuffer that holds the finished picture.
    unsigned Resolve();

    Picture ReadPixels() override;

private:
    void OnRelease() override;
    unsigned DriverName() override;
    void CreateBuffers();

    int m_DepthBits, m_Samples;
    unsigned m_Framebuffer = 0, m_DepthBuffer = 0;
    unsigned m_SampleFramebuffer = 0, m_SampleBuffer = 0; ///< Only with several samples.
    bool m_IsResolved = true;
};

/// A render texture that lasts as long as this object.
class TemporaryTexture {
public:
    TemporaryTexture(std::string name, int width, int height, int depthBits = 0);
    TemporaryTexture(const TemporaryTexture&) = delete;
    TemporaryTexture& operator=(const TemporaryTexture&) = delete;
    ~TemporaryTexture();

    RenderTexture& operator*() const { return *m_Texture; }
    RenderTexture* operator->() const { return &*m_Texture; }

private:
    Handle<RenderTexture> m_Texture;
};

} // namespace qx
