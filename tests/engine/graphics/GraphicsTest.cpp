/*
 * Draws small scenes built in Lua and compares them with pictures spelled as text, usually four
 * rows of four letters, top row first, with one letter a pixel and a dot for black. The images on
 * disk are spelled the same way, so an expected picture can be worked out by hand from positions
 * and colors. A scene lasts for the whole test, so each step builds on what the steps before it
 * left. Later tests cover damaged assets, failures while drawing, and screenshots.
 */
#include "engine/graphics/Graphics.h"

#include "engine/core/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/TextElement.h"
#include "engine/scene/SceneObject.h"
#include "startup/StartUp.h"
#include "support/DrawingTest.h"

namespace qx::test {
namespace {

class GraphicsTest : public DrawingTest {
protected:
    GraphicsTest() {
        Png("art/four.png", "rg by");
        Png("art/white.png", "ww ww");
    }
};

TEST_F(GraphicsTest, ASpriteFollowsItsTransformAndTheCamera) {
    // A world unit is one pixel here and the view spans -2 to 2, so a 2x2 sprite centered on (-1,
    // 1) fills the top left quarter.
    Lua(R"(it = put(Engine.SpriteRenderer, -1, 1); it.sprite = sprite "art/four.png")");
    EXPECT_EQ(Drawn(), "rg.. by.. .... ....");
    // The negative scale swaps the columns, and a camera one unit further left moves the picture
    // one pixel to the right.
    Lua("it.transform.localScale = V3(-1, 1, 1); camera.transform.position = V3(-1, 0, -10)");
    EXPECT_EQ(Drawn(), ".gr. .yb. .... ....");
    // A quarter turn counterclockwise brings the right column, g over y, to the top row.
    Lua("it.transform.localScale = V3(1, 1, 1); it.transform.localEulerAngles = V3(0, 0, 90)");
    EXPECT_EQ(Drawn(), ".gy. .rb. .... ....");
    // Layer 3 is bit 1 << 3 = 8 of the culling mask.
    Lua("it.sceneObject.layer = 3; camera.cullingMask = bit.bnot(8)");
    EXPECT_EQ(Drawn(), ".... .... .... ....");
    // The color multiplies the texture: without red, r turns black and y, which is red and green,
    // turns g.
    Lua("camera.cullingMask = 8; it.color = Color(0, 1, 1)");
    EXPECT_EQ(Drawn(), ".gg. ..b. .... ....");
    Lua("it.sceneObject.active = false");
    EXPECT_EQ(Drawn(), ".... .... .... ....");
}

TEST_F(GraphicsTest, SortsByLayerThenOrderThenDistanceThenAge) {
    Lua(R"(local white = sprite "art/white.png"
           red, blue = put(Engine.SpriteRenderer), put(Engine.SpriteRenderer)
           red.sprite, red.color, blue.sprite, blue.color = white, Color(1, 0, 0), white, Color(0, 0, 1))");
    // The changes add up, and each one lets a stronger criterion overrule the one before: age puts
    // blue on top, a smaller distance red, even a huge order loses to the sorting layer.
    const std::pair<const char*, char> STEPS[] = {{"", 'b'},
                                                  {"red.transform.position = V3(0, 0, -1)", 'r'},
                                                  {"blue.sortingOrder = 2000000000", 'b'},
                                                  {"red.sortingLayerName = 'troops'", 'r'},
                                                  {"blue.sortingLayerName = 'brand new'", 'b'},
                                                  {"Engine.DestroyNow(blue)", 'r'}};
    for (const auto& [change, top] : STEPS) {
        Lua(change);
        // With its space a row takes five characters, so index 6 is the second pixel of the second
        // row, which both sprites cover.
        EXPECT_EQ(Drawn()[6], top) << change;
    }
}

TEST_F(GraphicsTest, APerspectiveCameraShrinksWhatIsFarAndDepthHidesIt) {
    Lua(R"(camera.orthographic, camera.fieldOfView = false, 90
           local function wall(x, z, color)
               local renderer = put(Engine.MeshRenderer, x, 0, z)
               renderer.sceneObject:Attach(Engine.MeshFilter).mesh = Engine.Mesh.NewQuad()
               renderer.transform.localScale = V3(20, 20, 1)
               renderer.sharedMaterial = Engine.Material.New(Engine.Shader.Find "Engine/Solid")
               renderer.sharedMaterial:Set("_Color", color)
               return renderer
           end
           wall(10, 0, Color(1, 0, 0))
           wall(0, 10, Color(0, 1, 0)).sortingOrder = 1
           local corner = camera:WorldToScreenPoint(camera:ScreenToWorldPoint(V3(1, 3, 20)))
           assert(math.abs(corner.x - 1) + math.abs(corner.y - 3) < 1e-4))");
    // At 90 degrees the view reaches as far to each side as the distance. The red wall, 10 away,
    // spans 0 to 20 and fills the right half; the green one, 20 away, spans -10 to 10 and fills
    // the middle half. Red hides part of green although green has the higher sortingOrder, so
    // depth decides.
    EXPECT_EQ(Drawn(), "..rr .grr .grr ..rr");
    // The middle of the right edge lies 45 degrees off the axis, and the sine of that is the root
    // of one half.
    const Ray ray = Camera::Main()->ScreenPointToRay({4, 2});
    EXPECT_NEAR(ray.direction.x, std::sqrt(0.5f), 1e-5);
}

TEST_F(GraphicsTest, MasksCutSpritesAndTheirCutoffTweens) {
    // Only the top left pixel is opaque, so the mask covers just the r of the sprite.
    Png("art/corner.png", "w_ __");
    Lua(R"(it = put(Engine.SpriteRenderer); it.sprite = sprite "art/four.png"
           mask = put(Engine.SpriteMask); mask.sprite = sprite "art/corner.png"
           it.maskInteraction = Engine.MaskInteraction.VisibleInside)");
    EXPECT_EQ(Drawn(), ".... .r.. .... ....");
    Lua("it.maskInteraction = Engine.MaskInteraction.VisibleOutside");
    EXPECT_EQ(Drawn(), ".... ..g. .by. ....");

    Lua("tween = mask:DOAlphaCutoff(1.5, 1); equal(tween.target, mask); tween.onComplete = function() done = true end");
    Step(15);
    EXPECT_NEAR(Eval("mask.alphaCutoff").AsNumber(), 0.6, 1e-4);
    Step(14);
    // The tween asks for 1.5, but the cutoff stops at 1. There the mask covers nothing any more,
    // and the whole sprite counts as outside.
    EXPECT_EQ(Drawn(), ".... .rg. .by. ....");
    Lua("equal({ mask.alphaCutoff, done, tween.isActive }, { 1, true, false })");

    // A tween must not outlive its target, so destroying the mask ends it before its second is
    // over.
    Lua("tween = mask:DOAlphaCutoff(0, 1); Engine.DestroyNow(mask)");
    Step();
    Lua("assert(not tween.isActive)");
}

TEST_F(GraphicsTest, ACanvasDrawsItsOwnChildrenOverTheCameras) {
    Lua(R"(local canvas = put(Engine.Canvas)
           canvas.origin = V2(0.25, 0.75)
           local icon = put(Engine.SpriteRenderer); icon.sprite = sprite "art/four.png"
           icon.transform.parent = canvas.transform
           local world = put(Engine.SpriteRenderer); world.sprite, world.sortingOrder = sprite "art/white.png", 9)");
    // The origin is a fraction of the screen from the bottom left: (0.25, 0.75) of 4x4 is the
    // point (1, 3), the center of the top left quarter. The icon's y covers a white pixel in spite
    // of that sprite's order of 9.
    EXPECT_EQ(Drawn(), "rg.. byw. .ww. ....");
}

TEST_F(GraphicsTest, TheStartScreenShowsItsText) {
    options.width = 540;
    options.height = 960;
    Start();
    // The text's parent starts out inactive, so a search without IncludeInactive would not find
    // it.
    auto* text =
        StartUp::Instance->GetSceneObject().GetComponentInChildren<TextElement>(SceneObject::Search::IncludeInactive);
    const auto inkOf = [&](const char* line) {
        text->SetText(line);
        return std::ranges::count(Drawn(), 'w');
    };
    EXPECT_EQ(inkOf("下载"), 0);
    text->GetTransform().Parent()->GetSceneObject().SetActive(true);
    const auto ink = inkOf("下载");
    EXPECT_GT(ink, 10);
    // Half as much ink again shows that the line break gives a second line; 40 pixels would have
    // to become more than 60.
    EXPECT_GT(inkOf("下载\n下载"), ink * 3 / 2);
    // A line far too long for the screen must still draw something.
    EXPECT_GT(inkOf(std::string(100000, 'W').c_str()), 0);
}

TEST_F(GraphicsTest, DamagedAssetsAreErrorsThatNameThem) {
    // 45 bytes keep the PNG signature and header, 8 + 25 bytes, and end 12 bytes into the next
    // chunk.
    const std::string png = folder.Read("src/assets/art/four.png");
    // Each row holds a file name, its damaged content and a part of the message that must explain
    // it. In the atlas, sprite 'a' starts at x = 1 and is 2 wide, which passes the edge of a
    // texture 2 pixels wide.
    const std::tuple<std::string, std::string, const char*> DAMAGED[] = {
        {"cut.png", png.substr(0, 45), "cut short"},
        {"text.png", "hello", "neither a PNG"},
        {"empty.shader", "void main() {}", "needs a @pass"},
        {"odd.shader", "\n@property mat4 _M", "line 2"},
        {"lost.material", R"({"shader": "Nowhere"})", "no shader 'Nowhere'"},
        {"typo.material", R"({"shader": "Engine/Sprite", "properties": {"_Colour": 1}})", "no property '_Colour'"},
        {"wide.spriteatlas", R"({"texture": {"$asset": "art/four.png"}, "sprites": {"a": [1, 0, 2, 2]}})",
         "sprite 'a'"},
        {"holey.mesh", R"({"vertices": [[0, 0]], "triangles": [0, 0, 1]})", "all below 1"}};
    for (const auto& [name, content, why] : DAMAGED) // Sound in the tree, so that qx-pack takes it.
        Source("assets/art/" + name, name.ends_with(".shader") ? "@pass" : "{}");
    Pack();
    for (const auto& [name, content, why] : DAMAGED)
        Damage("art/" + name, content);
    for (const auto& [name, content, why] : DAMAGED) {
        // Clearing first ties the message to this asset and not to one loaded before.
        ClearLog();
        Lua("equal(load 'art/" + name + "', nil)");
        EXPECT_THAT(Log(), testing::AllOf(HasSubstr(name), HasSubstr(why)));
    }
}

TEST_F(GraphicsTest, WhatCannotBeDrawnIsReportedOnceAndTheFrameGoesOn) {
    Source("assets/art/broken.shader", "@pass\nvoid main() {\n nonsense; }\n@fragment\nvoid main() {}");
    Source("assets/art/plain.material", R"({"shader": "Engine/Sprite"})");
    Lua(R"(all = {}
           for i, place in ipairs { { -1, 1 }, { 1, 1 }, { -1, -1 }, { 1, -1 } } do
               all[i] = put(Engine.SpriteRenderer, unpack(place))
               all[i].sprite = sprite(i == 1 and "art/four.png" or "art/white.png")
           end
           all[2].sharedMaterial = load "art/plain.material")");
    EXPECT_EQ(Drawn(), "rgww byww wwww wwww");
    Lua(R"(Engine.DestroyNow(all[1].sprite.texture)
           Engine.DestroyNow(all[2].sharedMaterial)
           all[3].sharedMaterial = Engine.Material.New(load "art/broken.shader"))");
    // Three of the four sprites have each lost something they need; the untouched one at the
    // bottom right must still appear.
    EXPECT_EQ(Drawn(), ".... .... ..ww ..ww");
    EXPECT_THAT(Log(), HasSubstr("[Error] Cannot draw with the Texture 'four'"));
    EXPECT_THAT(Log(), HasSubstr("[Error] Cannot draw with the Material 'plain'"));
    // The 3 is the line in the asset file, counted from its @pass line.
    EXPECT_THAT(Log(), testing::ContainsRegex("The shader 'broken' does not compile: 0:3.*nonsense"));
    ClearLog();
    // A changed order makes the scene differ from the last frame, and still nothing is reported
    // again.
    Lua("all[4].sortingOrder = 1");
    Step(2);
    EXPECT_EQ(Log(), "");
}

using ScreenshotTest = GameTest;

TEST_F(ScreenshotTest, ARunThatDrawsNothingStartsNoDriverAndStillHasAPicture) {
    Step(3);
    EXPECT_EQ(Graphics::Screenshot(), Picture(options.width, options.height, {0, 0, 0, 255}));
    // Asked after the screenshot, so taking the picture must not have opened the display either.
    EXPECT_FALSE(Display::IsOpen());
}

TEST_F(ScreenshotTest, ThePlayerSavesItsLastFrame) {
    const std::string file = folder.Path("shots/last.png");
    // The red channel carries the frame number, so a pixel of 7 proves that the picture is of the
    // seventh and last frame.
    const auto result = Play(R"(local camera = Engine.SceneObject.New():Attach(Engine.Camera)
                                UpdateBeat:Add(function()
                                    camera.background = Engine.Color.New(Engine.Time.frameCount / 255, 0, 1)
                                end))",
                             {"--fixed-step", "--frames", "7", "--size", "3x2", "--screenshot", file});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(Picture::Decode(Files::Read(file)), Picture(3, 2, {7, 0, 255, 255}));
}

} // namespace
} // namespace qx::test
