#pragma once

#include "engine/graphics/Picture.h"

namespace qx {

/// The one font, which has Latin and CJK letters.
class Font {
public:
    /// Its TrueType file, read at the first call.
    static ByteView File();

    /// The text's lines, centred, white on nothing and each `size` pixels high, with a black edge `outline` pixels
    /// wide. What does not fit into 2048 pixels either way is cut off.
    static Picture Rasterize(std::string_view text, int size, int outline);
};

} // namespace qx
