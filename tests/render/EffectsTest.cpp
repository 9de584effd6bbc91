/*
 * Checks camera effects and pictures embedded in the scene by comparing small renderings letter by
 * letter, one letter for a pixel's colour. The first tests cover the blur, the camera shake and
 * the culling mask. RenderImageTest adds three UI pictures and a script function `embed`, which
 * has RenderImage draw a picture behind a placeholder and points the camera at the resulting
 * texture. Object counts and nil fields show that temporary things are given back.
 */
#include "render/CameraExtension.h"
#include "render/RenderImage.h"
#include "support/DrawingTest.h"

namespace qx::test {
namespace {

using EffectsTest = DrawingTest;

TEST_F(EffectsTest, BlursWhatTwoCamerasShowAndKeepsNoTemporaryTexture) {
    options.width = options.height = 16;
    Png("art/dot.png", "ww ww");
    // The main camera contributes just its blue background, since its mask is 0, and `over` adds
    // the white dot without clearing. A 16 x 16 screen divided by 4 gives 4 x 4 pixels, with the
    // dot on the middle four.
    Lua(R"(camera.background, camera.cullingMask = Color(0, 0, 1), 0
           over = put(Engine.Camera, 0, 0, -10); over.clears, over.orthographicSize = false, 2
           put(Engine.SpriteRenderer).sprite = sprite "art/dot.png"
           sharp = GaussianBlur.GaussianStart(camera, over, 4, 0, 1))");
    EXPECT_EQ(Letters(dynamic_cast<Texture&>(*Eval("sharp").GetObject()).ReadPixels()), "bbbb bwwb bwwb bbbb");

    const int before = EngineObject::AliveCount();
    // At 8 x 8 the dot covers pixels 2 to 5, so (1, 4) and (4, 1) lie just outside its left and
    // lower edges. Blue has no red, so their red value measures how much white has spread, and
    // both must match because the blur works along both axes. The caller owns the result and
    // destroys it. A factor of 17 would leave no pixel of a 16 pixel screen.
    Lua(R"(local soft = GaussianBlur.GaussianStart(camera, over, 2, 1, 1)
           equal({ soft.name, soft.width, soft.height }, { "blur_rt5", 8, 8 })
           local beside, below = soft:GetPixel(1, 4).r, soft:GetPixel(4, 1).r
           assert(math.abs(beside - 0.28) < 0.03 and math.abs(below - beside) < 0.01, beside .. " " .. below)
           Engine.DestroyNow(soft)
           for _, downSample in ipairs { 0, -1, 17 } do
               fails("downSample", GaussianBlur.GaussianStart, camera, over, downSample, 1, 1)
           end
           equal({ camera.targetTexture, over.targetTexture }, {}))");
    EXPECT_EQ(EngineObject::AliveCount(), before);
}

TEST_F(EffectsTest, AShakeShrinksAndEndsAtRest) {
    Source("assets/fx/hit.template", R"({"components": [{"class": "CameraShake", "_time": 0.5, "_radius": 3}]})");
    Lua(R"(load("fx/hit.template"):Instantiate())");
    Step();
    const Transform& camera = Camera::Main()->GetTransform();
    // The 0.5 seconds last 15 steps, and the greatest offset falls with the steps left: 3 at
    // first, 3 x 1 / 15 = 0.2 at the last. The factor 3.001 allows for rounding.
    for (int left = 15; left > 0; --left) {
        Step();
        EXPECT_GT(glm::length(camera.LocalPosition()), 0);
        EXPECT_LE(glm::length(camera.LocalPosition()), 3.001f * left / 15);
    }
    Step(2);
    EXPECT_EQ(camera.LocalPosition(), Vector3());
    // A shake begun after the camera is destroyed must not raise an error.
    Lua("Engine.DestroyNow(camera.sceneObject); CameraShakeExec.Begin(1, 1)");
}

TEST_F(EffectsTest, CullingLayersCountModulo32) {
    Start();
    Camera* camera = Camera::Main();
    // 35 modulo 32 is 3, so the same layer is closed twice and must stay closed, which toggling
    // the bit would break. Below, 33 opens bit 1 and -1 opens bit 31.
    CameraExtension::CloseCullingMask(camera, {3, 35});
    EXPECT_EQ(camera->CullingMask(), ~8);
    CameraExtension::ColseAllCullingMask(camera);
    CameraExtension::OpenCullingMask(camera, {33, -1});
    EXPECT_EQ(static_cast<std::uint32_t>(camera->CullingMask()), 0x80000002);
}

class RenderImageTest : public DrawingTest {
protected:
    RenderImageTest() {
        Png("ui/upright.png", "rrgg rwyg bywy bbyy");
        // These are the pixels of upright.png turned a quarter clockwise; its entry is marked as
        // rotated, so both pictures must look alike when drawn.
        Png("ui/turned.png", "bbrr bywr ywyg yygg");
        Png("ui/frame.png", "rrrr rgbr rywr rrrr");
        Source("assets/ui/Main.bytes",
               R"({"textures": {"upright": {"upright": {}}, "turned": {"turned": {"rotated": true}},
                                                        "frame": {"frame": {"grid": [1, 1, 2, 2]}}}})");
        Lua(R"(for _, name in ipairs { "upright", "turned", "frame" } do load("ui/" .. name .. ".png").filterMode = 0 end
               package = qx.UIResManager.LoadPackage "ui/Main"
               backdrop = put(Engine.MeshRenderer)
               backdrop.sharedMaterial = Engine.Material.New(Engine.Shader.Find "qx/Background")
               filter = backdrop.sceneObject:Attach(Engine.MeshFilter)
               picture = RenderImage.New()
               function embed(image, x, y, over)
                   local holder = Engine.UIPlaceholder.New(2.5, 2)
                   holder:SetPosition(x, y)
                   picture:SetBackground(holder, image, over, filter, backdrop, camera, 4)
                   camera.targetTexture = picture._renderTexture
               end)");
    }
};

TEST_F(RenderImageTest, TheBackdropContinuesThePictureBehindIt) {
    // While the image is shown, the embedded part must blend into it unnoticed. Once it is
    // disposed of, just the placeholder's pixels remain, columns 1 and 2 of rows 2 and 3: "yw" and
    // "by".
    for (const std::string name : {"upright", "turned"}) {
        Lua("image = package:CreateImage '" + name +
            "'; embed(image, 1, 2); equal(backdrop.transform.position.z, 1000)");
        EXPECT_EQ(Drawn(), "rrgg rwyg bywy bbyy") << name;
        Lua("image:Dispose()");
        EXPECT_EQ(Drawn(), ".... .... .yw. .by.") << name;
        // A second embed reuses the render texture, and the width of 2.5 becomes 2 pixels. Dispose
        // must also cope with an image whose scene object is already gone.
        Lua(R"(local texture = picture._renderTexture
               embed(package:CreateImage "frame", 0, 0)
               equal({ picture._renderTexture, texture.width, texture.antiAliasing }, { texture, 2, 4 })
               Engine.DestroyNow(Engine.SceneObject.Find "frame")
               picture:Dispose(); camera.targetTexture = nil
               equal({ picture._image, picture._renderTexture }, {}))");
    }
}

TEST_F(RenderImageTest, OnlyTheCentreOfANineSliceImageStretches) {
    // The borders stay one pixel wide, so at 6 x 6 the centre grows from 2 to 4 pixels and each of
    // its colours covers 2 x 2. The screen shows the upper left 4 x 4 of that.
    Lua(R"(image = package:CreateImage "frame"; image:SetSize(6, 6))");
    EXPECT_EQ(Drawn(), "rrrr rggb rggb ryyw");
    Lua("embed(image, 2, 2); image:Dispose()");
    EXPECT_EQ(Drawn(), ".... .... ..gb ..yw");
}

TEST_F(RenderImageTest, ASecondImageLiesOverTheFirst) {
    Lua(R"(local under, over = package:CreateImage "frame", package:CreateImage "upright"
           fails("not an image", embed, Engine.UIPlaceholder.New(1, 1), 0, 0); picture:Dispose()
           embed(under, 2, 0, over); under:Dispose(); over:Dispose())");
    EXPECT_EQ(Drawn(), "..gg ..yg .... ....");
}

} // namespace
} // namespace qx::test
