#pragma once

#include "engine/graphics/Picture.h"
#include "support/GameTest.h"

namespace qx::test {

/// For tests that look at pixels. Pictures are written as rows of letters from the top, with blanks between the rows:
/// r, g, b, y and w are red, green, blue, yellow and white, "." is black, "_" is transparent and "?" any other colour.
///
/// The screen is 4 x 4 pixels. Scripts have `camera`, which shows one unit a pixel around the origin, `load(path)`,
/// `put(class, x, y, z)`, which gives a component on a new object, and `sprite(path)`, a picture at one unit a pixel.
class DrawingTest : public GameTest {
protected:
    DrawingTest();

    void Png(const std::string& assetPath, std::string_view rows);

    /// Steps one frame and gives the screen.
    std::string Drawn();

    static std::string Letters(const Picture& picture);
};

} // namespace qx::test
