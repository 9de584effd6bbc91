/*
 * Keeps a picture in memory and copies it to the graphics driver when it is first bound. Bind
 * selects a unit, gets the driver's texture and adds a sampler for filtering and wrapping. A
 * texture can also pass for a sprite, which it makes on demand and destroys with itself.
 */
#include "engine/graphics/Texture.h"

#include "engine/assets/AssetImporter.h"
#include "engine/core/Sole.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Sprite.h"
#include "engine/script/Registry.h"

#include "engine/graphics/GlCalls.h"

namespace qx {
namespace {

const AssetImporter IMPORTER(".png", [](AssetFile& file) -> EngineObject& {
    return Make<Texture>(Picture::Decode(file.content));
});

// At most four samplers serve all textures. A bound sampler overrides the texture's own settings,
// so one texture can repeat in one unit and be clamped in another; its filters need no mipmaps,
// which are never made here.
GLuint Sampler(bool isSmooth, bool repeats) {
    static GLuint samplers[2][2];
    GLuint& sampler = samplers[isSmooth][repeats];
    if (!sampler) {
        glGenSamplers(1, &sampler);
        for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(sampler, scaling, isSmooth ? GL_LINEAR : GL_NEAREST);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(sampler, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return sampler;
}

/// From the bottom left corner.
Color GetPixel(Texture& texture, int x, int y) {
    if (x < 0 || y < 0 || x >= texture.Width() || y >= texture.Height())
        throw ArgumentError("the texture '{}' has no pixel at {}, {}", texture.Name(), x, y);
    // ReadPixels returns a copy of the whole picture, so reading many pixels this way is slow.
    const Picture::Pixel pixel = texture.ReadPixels().At(x, y);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

} // namespace

Texture::Texture(Picture picture)
    : m_Width(picture.Width()), m_Height(picture.Height()), m_Picture(std::move(picture)) {}

// Leaves m_Picture empty. A class that uses this constructor must override ReadPixels, which would
// otherwise read a picture that is not there.
Texture::Texture(int width, int height) : m_Width(width), m_Height(height) {
    Picture::CheckSize(width, height);
}

Texture& Texture::White() {
    static SoleHandle<Texture> white;
    return white.Get([]() -> Texture& { return Make<Texture>(Picture(1, 1, {255, 255, 255, 255})); });
}

Picture Texture::ReadPixels() {
    return *m_Picture;
}

EngineObject* Texture::As(const Type& type) {
    if (&type != &TypeOf<Sprite>())
        return GraphicsAsset::As(type);
    // The sprite is made once and takes the name the texture has at that moment.
    if (!m_Sprite) {
        m_Sprite = Make<Sprite>(*this, Rect{0, 0, static_cast<float>(m_Width), static_cast<float>(m_Height)});
        m_Sprite->SetName(Name());
    }
    return m_Sprite.Get();
}

unsigned Texture::DriverName() {
    if (!m_DriverName) {
        // Must precede the first GL call, which needs an open context.
        Display::Open();
        glGenTextures(1, &m_DriverName);
        glBindTexture(GL_TEXTURE_2D, m_DriverName);
        // Without a picture the null pointer only reserves storage, whose content is undefined.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_Picture ? m_Picture->Pixels().data() : nullptr);
    }
    return m_DriverName;
}

void Texture::Bind(int unit, bool repeats) {
    // The unit is chosen first, because DriverName may bind the texture itself to upload it, and
    // that should happen on this unit. glBindSampler takes the plain number of the unit instead.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, DriverName());
    glBindSampler(unit, Sampler(m_Filter != FilterMode::Point, repeats));
}

void Texture::OnRelease() {
    GraphicsAsset::OnRelease();
    // This sprite shows the texture that is going away, so it cannot outlive it.
    if (m_Sprite)
        m_Sprite->DestroyNow();
    if (m_DriverName)
        glDeleteTextures(1, &m_DriverName);
}

QX_ENUM(FilterMode, "Engine.FilterMode") {
    e.Publish();
    e.Add("Point", FilterMode::Point);
    e.Add("Bilinear", FilterMode::Bilinear);
}

QX_CLASS(Texture, "Engine.Texture", GraphicsAsset) {
    c.Static("Decode", [](ByteView file) { return &Make<Texture>(Picture::Decode(file)); });
    c.Property<&Texture::Width>("width");
    c.Property<&Texture::Height>("height");
    c.Property<&Texture::Filter, &Texture::SetFilter>("filterMode");
    c.Method<&GetPixel>("GetPixel");
    c.Method<&Texture::EncodePng>("EncodePng");
}

} // namespace qx
