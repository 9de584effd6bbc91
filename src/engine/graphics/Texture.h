#pragma once

#include "engine/graphics/GraphicsAsset.h"
#include "engine/graphics/Picture.h"

#include <optional>

namespace qx {

class Sprite;

enum class FilterMode { Point = 0, Bilinear = 1 };

/// A picture to draw with. It goes to the graphics driver when it is first drawn.
class Texture : public GraphicsAsset {
public:
    explicit Texture(Picture picture);

    /// One white pixel: what a shader reads where no texture is set.
    static Texture& White();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    FilterMode Filter() const { return m_Filter; }
    void SetFilter(FilterMode filter) { m_Filter = filter; }

    virtual Picture ReadPixels();
    Bytes EncodePng() { return ReadPixels().EncodePng(); }

    /// As a sprite it is the whole picture, with the pivot in its middle.
    EngineObject* As(const Type& type) override;

    /// Makes it the texture of that unit.
    void Bind(int unit, bool repeats);

protected:
    Texture(int width, int height);

    void OnRelease() override;

    /// The driver's name for it, made at the first call.
    virtual unsigned DriverName();

private:
    int m_Width, m_Height;
    std::optional<Picture> m_Picture;
    FilterMode m_Filter = FilterMode::Bilinear;
    Handle<Sprite> m_Sprite;
    unsigned m_DriverName = 0;
};

} // namespace qx
