/*
 * Draws two cameras into one temporary texture and returns a smaller, blurred copy. GaussianStart
 * makes the capture, and RendTex shrinks it and passes it back and forth between two temporary
 * textures. The copy made at the end is what outlives the call, while the material is made once
 * and shared.
 */
#include "render/GaussianBlur.h"

#include "engine/graphics/Graphics.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

void RenderInto(RenderTexture& target, Camera& camera) {
    camera.targetTexture = target;
    Console::Guard([&camera] { camera.Render(); });
    // Without this the camera would go on drawing into a capture that is given up when
    // GaussianStart returns.
    camera.targetTexture = nullptr;
}

} // namespace

Material* GaussianBlur::GaussianBlurMat() {
    QX_HOOK_STATIC(GaussianBlur, GaussianBlurMat);
    if (!s_GaussianBlurMat)
        s_GaussianBlurMat = Make<Material>(Shader::Find("MainCity/GaussianBlur"));
    return s_GaussianBlurMat.Get();
}

Texture* GaussianBlur::GaussianStart(Camera& cam1, Camera& cam2, int downSample, int iterations, float blurRadius) {
    QX_HOOK_STATIC(GaussianBlur, GaussianStart, cam1, cam2, downSample, iterations, blurRadius);
    // The size comes from cam2 alone, and cam1 is drawn at it too.
    const TemporaryTexture capture("blur_rt1", cam2.PixelWidth(), cam2.PixelHeight(), 24);
    RenderInto(*capture, cam1);
    RenderInto(*capture, cam2);
    return RendTex(*capture, downSample, iterations, blurRadius);
}

RenderTexture* GaussianBlur::RendTex(RenderTexture& src, int downSample, int iterations, float blurRadius) {
    QX_HOOK_STATIC(GaussianBlur, RendTex, src, downSample, iterations, blurRadius);
    // Keeps both sides of the result at 1 or more: 100 x 40 pixels allow up to 40, which gives 2 x
    // 1.
    if (downSample < 1 || downSample > std::min(src.Width(), src.Height()))
        throw ArgumentError("cannot blur {} x {} pixels with a downSample of {}", src.Width(), src.Height(),
                            downSample);
    Material* material = GaussianBlurMat();
    // The material is shared, so the radius is set again on each call.
    material->SetFloat(PropertyId("_BlurSize"), blurRadius);

    const int width = src.Width() / downSample, height = src.Height() / downSample;
    const TemporaryTexture current("blur_rt2", width, height), halfway("blur_rt3", width, height);
    Graphics::Blit(src, *current);
    // Each round ends in `current`, so the result is there after any number of rounds. With none,
    // the picture is merely scaled.
    for (int i = 0; i < iterations; ++i) {
        Graphics::Blit(*current, *halfway, material, 0);
        Graphics::Blit(*halfway, *current, material, 1);
    }

    auto& result = Make<RenderTexture>(width, height);
    result.SetName("blur_rt5");
    Graphics::Blit(*current, result);
    return &result;
}

QX_CLASS(GaussianBlur, "GaussianBlur") {
    c.Property<&GaussianBlur::GaussianBlurMat>("GaussianBlurMat");
    c.Static<&GaussianBlur::GaussianStart>("GaussianStart");
}

} // namespace qx
