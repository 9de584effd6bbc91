/*
 * Turns text into a picture of white letters with stb_truetype. Rasterize measures the lines,
 * sizes the picture from them and stamps each letter's coverage into the red channel. Spread then
 * widens that coverage into alpha, and a last pass turns red into the final colour. Measuring and
 * stamping share one scale and one advance, which keeps the lines centred.
 */
#include "engine/graphics/Font.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

constexpr int LONGEST_SIDE = 2048;
constexpr float LINE_SPACING = 1.15f;

const stbtt_fontinfo& Face() {
    // The face keeps a pointer into File()'s bytes, so those have to live as long as it does; both
    // are static. A throw in here leaves the face unset, and the next call tries again.
    static const stbtt_fontinfo face = [] {
        stbtt_fontinfo read{};
        const std::uint8_t* file = Font::File().data();
        if (!stbtt_InitFont(&read, file, stbtt_GetFontOffsetForIndex(file, 0)))
            throw FormatError("'{}' is not a TrueType font", QX_FONT);
        return read;
    }();
    return face;
}

float Advance(char16_t letter, float scale) {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&Face(), letter, &advance, nullptr);
    return static_cast<float>(advance) * scale;
}

float WidthOf(const std::u16string& line, float scale) {
    float width = 0;
    for (const char16_t letter : line)
        width += Advance(letter, scale);
    return width;
}

/// Adds the letter's coverage to the picture's red channel. `baseline` counts from the bottom.
void Stamp(Picture& picture, char16_t letter, float scale, float pen, int baseline) {
    int width = 0, height = 0, left = 0, top = 0;
    // Only the pen's fraction goes to the rasterizer: a pen at 10.25 is drawn shifted by 0.25,
    // from column 10 + left. A letter without ink, such as a space, yields null.
    std::uint8_t* coverage = stbtt_GetCodepointBitmapSubpixel(&Face(), scale, scale, pen - std::floor(pen), 0, letter,
                                                              &width, &height, &left, &top);
    for (int row = 0; coverage && row < height; ++row)
        for (int column = 0; column < width; ++column) {
            // `top` is negative above the baseline, while y counts upwards: baseline 5, top -10
            // and row 0 give y 14.
            const int x = static_cast<int>(pen) + left + column, y = baseline - top - row - 1;
            if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height())
                picture.At(x, y)[0] = std::max(picture.At(x, y)[0], coverage[row * width + column]);
        }
    stbtt_FreeBitmap(coverage, nullptr);
}

/// Sets each pixel's alpha to the most coverage within `radius` of it.
void Spread(Picture& picture, int radius) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint8_t coverage = picture.At(x, y)[0];
            // Red is only read and alpha only written, so spread coverage is not spread again.
            // Radius 1 allows a squared distance of 2, which takes in the diagonals; radius 2
            // allows 6, which leaves out its corners at 8.
            for (int j = std::max(y - radius, 0); coverage && j <= std::min(y + radius, picture.Height() - 1); ++j)
                for (int i = std::max(x - radius, 0); i <= std::min(x + radius, picture.Width() - 1); ++i)
                    if ((i - x) * (i - x) + (j - y) * (j - y) <= radius * radius + radius)
                        picture.At(i, j)[3] = std::max(picture.At(i, j)[3], coverage);
        }
}

} // namespace

ByteView Font::File() {
    static const Bytes file = Files::Read(QX_FONT);
    return file;
}

Picture Font::Rasterize(std::string_view text, int size, int outline) {
    const float scale = stbtt_ScaleForPixelHeight(&Face(), static_cast<float>(size));
    const auto margin = static_cast<float>(outline + 1), lineHeight = static_cast<float>(size) * LINE_SPACING;
    std::vector<std::u16string> lines;
    float widest = 0;
    for (const std::string& line : Split(text, '\n'))
        widest = std::max(widest, WidthOf(lines.emplace_back(Unicode::ToUtf16(line)), scale));

    const auto side = [margin](float inner) {
        // With size 20 and outline 2 the margin is 3, so one line needs 20 + 6 = 26 pixels.
        return static_cast<int>(std::min<float>(std::ceil(inner + 2 * margin), LONGEST_SIDE));
    };
    Picture picture(side(widest), side(static_cast<float>(lines.size() - 1) * lineHeight + static_cast<float>(size)));
    const auto width = static_cast<float>(picture.Width());

    int ascent = 0;
    stbtt_GetFontVMetrics(&Face(), &ascent, nullptr, nullptr);
    float baseline = static_cast<float>(picture.Height()) - margin - static_cast<float>(ascent) * scale;
    for (auto line = lines.begin(); line != lines.end() && baseline > -lineHeight; ++line, baseline -= lineHeight) {
        // A line wider than the picture would start left of it; it starts at the margin instead
        // and is cut only on the right.
        float pen = std::max((width - WidthOf(*line, scale)) / 2, margin);
        for (auto letter = line->begin(); letter != line->end() && pen < width; pen += Advance(*letter++, scale))
            Stamp(picture, *letter, scale, pen, static_cast<int>(std::round(baseline)));
    }

    Spread(picture, outline);
    // With an edge, red still holds the unwidened coverage, so pixels that only Spread reached
    // turn black. Without one, alpha alone carries the shape.
    for (Picture::Pixel& pixel : picture.Pixels())
        pixel[0] = pixel[1] = pixel[2] = outline > 0 ? pixel[0] : 255;
    return picture;
}

} // namespace qx
