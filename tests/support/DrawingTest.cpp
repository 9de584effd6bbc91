/*
 * Turns pictures into text and back, so that drawing tests can compare a frame with a short string
 * of letters. Png writes a source texture from such a string, and Drawn steps the game and spells
 * out the screenshot. Both put the top row first, while a Picture counts its rows from the bottom.
 */
#include "support/DrawingTest.h"

#include "engine/core/Strings.h"
#include "engine/graphics/Graphics.h"

#include <algorithm>
#include <map>

namespace qx::test {
namespace {

const std::map<char, Picture::Pixel> COLORS = {
    {'r', {255, 0, 0, 255}},     {'g', {0, 255, 0, 255}}, {'b', {0, 0, 255, 255}}, {'y', {255, 255, 0, 255}},
    {'w', {255, 255, 255, 255}}, {'.', {0, 0, 0, 255}},   {'_', {0, 0, 0, 0}}};

// A channel may be off by up to 7, alpha included, which is what separates '.' from '_'. Other
// colours give '?'.
char LetterOf(Picture::Pixel pixel) {
    for (const auto& [letter, color] : COLORS)
        if (std::ranges::equal(pixel, color, [](int a, int b) { return std::abs(a - b) < 8; }))
            return letter;
    return '?';
}

} // namespace

DrawingTest::DrawingTest() {
    // An orthographicSize of 2 shows four units, so on this screen one unit is one pixel.
    options.width = options.height = 4;
    Source("lua/Main.lua", R"(
        V2, V3, Color = Engine.Vector2.New, Engine.Vector3.New, Engine.Color.New
        function load(path) return ManagerFacade.ResManager:LoadAsset(path) end
        function put(class, x, y, z)
            local object = Engine.SceneObject.New("thing")
            object.transform.position = V3(x, y, z)
            return object:Attach(class)
        end
        function sprite(path)
            local texture = load(path)
            texture.filterMode = Engine.FilterMode.Point
            return Engine.Sprite.New(texture, Engine.Rect.New(0, 0, texture.width, texture.height), V2(0.5, 0.5), 1)
        end
        camera = put(Engine.Camera, 0, 0, -10)
        camera.orthographicSize = 2)");
}

void DrawingTest::Png(const std::string& assetPath, std::string_view rows) {
    const std::vector<std::string> lines = Split(rows, ' ');
    Picture picture(static_cast<int>(lines[0].size()), static_cast<int>(lines.size()));
    // In "rr gg" the first row, rr, lands at y = 1. An unknown letter or a row shorter than the
    // first throws.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = COLORS.at(lines[picture.Height() - 1 - y].at(x));
    Source("assets/" + assetPath, AsText(picture.EncodePng()));
}

std::string DrawingTest::Drawn() {
    // Changes made just before the call need this frame to reach the screenshot.
    Step();
    return Letters(Graphics::Screenshot());
}

std::string DrawingTest::Letters(const Picture& picture) {
    std::string rows;
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x)
            rows += LetterOf(picture.At(x, y));
        rows += y > 0 ? " " : "";
    }
    return rows;
}

} // namespace qx::test
