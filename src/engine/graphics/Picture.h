#pragma once

#include "engine/core/Bytes.h"

#include <array>
#include <utility>

namespace qx {

/// Pixels in memory, row by row from the bottom. Any thread.
class Picture {
public:
    static constexpr int MAX_SIDE = 8192;

    /// Red, green, blue and alpha, not premultiplied.
    using Pixel = std::array<std::uint8_t, 4>;

    /// Throws unless both sides are from 1 to MAX_SIDE.
    static void CheckSize(int width, int height);

    Picture(int width, int height, Pixel fill = {0, 0, 0, 0});

    /// From a PNG or JPEG file's content; a FormatError for anything else.
    static Picture Decode(ByteView file);

    /// The width and height of a PNG or JPEG file's picture, from its header alone; a FormatError as Decode gives.
    static std::pair<int, int> ReadSize(ByteView file);
    Bytes EncodePng() const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    /// Counted from the bottom left corner.
    Pixel& At(int x, int y) { return m_Pixels[y * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[y * m_Width + x]; }

    std::span<Pixel> Pixels() { return m_Pixels; }
    std::span<const Pixel> Pixels() const { return m_Pixels; }

    bool operator==(const Picture&) const = default;

private:
    int m_Width, m_Height;
    std::vector<Pixel> m_Pixels;
};

} // namespace qx
