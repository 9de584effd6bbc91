/*
 * Tests troops that are drawn as instances from a shared animation package, from the pixels on
 * screen to the counting of package users. The fixture writes the package's textures and
 * templates, and Init then starts the system and defines `troop` and `loaded` for the scripts.
 * TroopModeTest runs its tests once with the instancing shader and once without, and both ways
 * must look the same. The rest covers settings, loading, disposal and errors, where `loaded` tells
 * whether the last user has let go of the package.
 */
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "render/GPUAnimationInstance.h"
#include "support/DrawingTest.h"

namespace qx::test {
namespace {

// "run" is listed twice on purpose: the first entry, with two frames, must win and the second must
// be logged as a repeat.
constexpr const char* PACKAGE = R"({"components": [{"class": "GPUAnimationPackage",
    "mainTex": {"$asset": "troops/sheet.png"}, "alphaTex": {"$asset": "troops/alpha.png"},
    "uvTex": {"$asset": "troops/table.png"},
    "frameRanges": [{"clipName": "idle", "fromIndex": 0, "count": 1}, {"clipName": "run", "fromIndex": 1, "count": 2},
                    {"clipName": "run", "fromIndex": 0, "count": 9}]}]})";

/// A package of three frames, each 2 x 2 pixels.
class TroopsTest : public DrawingTest {
protected:
    TroopsTest() {
        Png("troops/sheet.png", "wwrgbb wwbybb");
        Png("troops/alpha.png", "wwwww. wwwwww");
        Picture table(3, 2, {0, 2, 0, 2});
        // The table has a column for each frame, and its second row holds the frame's left edge in
        // the sheet: 0, 2 and 4 pixels.
        for (std::uint8_t frame = 0; frame < 3; ++frame)
            table.At(frame, 1) = {0, static_cast<std::uint8_t>(2 * frame), 0, 0};
        Source("assets/troops/table.png", AsText(table.EncodePng()));
        Source("assets/troops/a.template", PACKAGE);
        Source("assets/other/bare.template", "{}");
    }

    // Kept apart from the constructor because a fixture may first have to replace a shader, and
    // one test needs a package added before Init.
    void Init() {
        Lua(R"(GPUAnimationPackage.Init()
               A = "troops/a.template"
               function troop() local it = GPUAnimationInstance.New(A); it:Create(); return it end
               function loaded(path) return ManagerFacade.ResManager:HasAssetLoaded(path or A) end)");
    }
};

/// The parameter says whether the instancing shader works.
class TroopModeTest : public TroopsTest, public testing::WithParamInterface<bool> {
protected:
    TroopModeTest() {
        // This has to come before Init, which picks the shader: a text that does not compile
        // forces the choice of the dynamic batch shader.
        if (!GetParam())
            Source("assets/shader/qx_gpuanimation2d_uvtexture.shader", "@pass\nnot for this driver");
        Init();
    }
};

INSTANTIATE_TEST_SUITE_P(Shaders, TroopModeTest, testing::Bool());

TEST_P(TroopModeTest, TheShaderPlaysTheClip) {
    EXPECT_EQ(Eval("GPUAnimationPackage.isSupportGPUInst"), Value(GetParam()));
    EXPECT_THAT(Log(), HasSubstr(GetParam() ? "GPU Shader is qx/qx_gpuanimation2d_uvtexture"
                                            : "GPU Shader is qx/qx_gpuanimation2d_dynamicbatch"));
    // At one frame a second, 30 steps lead from "rg by" to the third picture, whose upper right
    // pixel the alpha texture hides, and 30 more lead back, since "run" has two frames. The right
    // troop is mirrored, so it shows "gr yb". The unknown clip must leave its "run" going.
    Lua(R"(left, right = troop(), troop()
           left.transform.position, right.transform.position = V3(-1, 1), V3(1, -1)
           local package = GPUAnimationPackage.AddPackage(A)
           package.mainTex.filterMode, package.alphaTex.filterMode = 0, 0
           left:Play("run", false, 1, false)
           right:Play("run", true, 1, false)
           right:Play("no such clip", false, 1, false))");
    EXPECT_EQ(Drawn(), "rg.. by.. ..gr ..yb");
    Step(30);
    EXPECT_EQ(Drawn(), "b... bb.. ...b ..bb");
    Step(30);
    Lua(R"(right:Play("idle", false, 1, true))");
    EXPECT_EQ(Drawn(), "rg.. by.. ..ww ..ww");
}

TEST_P(TroopModeTest, AStillArmyIsOneDrawCallAndIsNotSortedAgain) {
    Lua(R"(for i = 1, 10000 do last = troop(); last:Play("run", i % 2 == 0, 10, true) end)");
    Step();
    // Counts how often the draw list is built. Moving the camera must not add a build, while
    // moving one of the 10000 troops must add exactly one.
    const int builds = DrawList::s_BuildCount;
    Lua("camera.transform.position = V3(1, 0, -10)");
    Step(2);
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    EXPECT_EQ(DrawList::s_BuildCount, builds);
    Lua("last.transform.position = V3(1, 1)");
    Step();
    EXPECT_EQ(DrawList::s_BuildCount, builds + 1);
}

TEST_P(TroopModeTest, DisposeLeavesNothingBehind) {
    // Without this first troop, the quad would be counted as something the later ones left behind.
    Lua("troop():Dispose()"); // Makes what lasts: the shared quad.
    Step();
    const int before = EngineObject::AliveCount();
    Lua(R"(first, second = troop(), troop(); first:Play("run", false, 1, false))");
    Step();
    ClearLog();
    // The second Dispose of `first` must not give back the share of `second`, so the package stays
    // loaded until that one goes too. Setters on a disposed troop do nothing and log nothing, but
    // Play raises an error.
    Lua(R"(first:Dispose(); first:Dispose(); assert(loaded())
           second:Dispose(); assert(not loaded())
           equal({ second.sceneObject, second.transform, second.meshRenderer }, {})
           second:SetParent(nil); second:SetSortingOrder(1); second:SetSortingLayerName("x")
           fails("troops/a.template", second.Play, second, "run", false, 1, false))");
    Step();
    EXPECT_EQ(EngineObject::AliveCount(), before);
    EXPECT_EQ(Log(), "");
}

TEST_F(TroopsTest, NewTroopsTakeTheClassWideSettings) {
    Init();
    // Settings apply to troops made afterwards, so `first` keeps its layer and has no parent, and
    // a nil root is ignored. A troop is 2 units in size: under a root scaled by 2 its own scale
    // becomes 1, which keeps that size. Orders count down from 65534. The jitter picks frame 0 or
    // 1 of the two in "run"; adding 1 turns these into list positions, and both must turn up in 50
    // tries.
    Lua(R"(local first, root = troop(), Engine.SceneObject.New("root").transform
           root.localScale = V3(2, 2, 2)
           GPUAnimationInstance.SetTroopRoot(root); GPUAnimationInstance.SetTroopRoot(nil)
           GPUAnimationInstance.SetTroopLayer(7); GPUAnimationInstance.SetTroopSortingLayerName("front")
           fails("no scene layer 32", GPUAnimationInstance.SetTroopLayer, 32)
           local function facts(it)
               return { it.sceneObject.name, it.sceneObject.layer, it.meshRenderer.sortingLayerName,
                        it.meshRenderer.sortingOrder, it.transform.localScale.x, it.transform.parent }
           end
           equal(facts(first), { "a", 0, "troops", 65534, 2 })
           equal(facts(troop()), { "a", 7, "front", 65533, 1, root })

           local jitters = {}
           for _ = 1, 50 do
               first:Play("run", true, 12, true)
               jitters[first.meshRenderer:GetFloat "_StartJitterFrame" + 1] = true
           end
           equal(jitters, { true, true }))");
    EXPECT_THAT(Log(), HasSubstr("[Error] frameRangeMap error, key repeat, key = run"));
}

TEST_F(TroopsTest, OvertakingLoadsAndEarlyDisposalsStayBalanced) {
    Init();
    // CreateSync returns before the package is there, so `dropped` is disposed of while still
    // loading; its callback runs all the same, but no object is made. A template that does not
    // exist must not call back at all.
    Lua(R"(calls = 0
           local function count() calls = calls + 1 end
           kept, dropped = GPUAnimationInstance.New(A), GPUAnimationInstance.New(A)
           kept:CreateSync(count); dropped:CreateSync(count); dropped:Dispose()
           GPUAnimationInstance.New("troops/none.template"):CreateSync(error))");
    StepUntil("calls == 2");
    // The package is already loaded, so AddPackageSync calls back before it returns. It also
    // counts as a user, which keeps the package after `kept` is gone until RemovePackage.
    // RemoveAllPackage unloads it even though two troops still live, and removing it once more
    // does no harm.
    Lua(R"(assert(kept.sceneObject and not dropped.sceneObject)
           GPUAnimationPackage.AddPackageSync(A, function(package) at_once = package end)
           equal(at_once:FindFrameRange("run").count, 2)
           kept:Dispose(); assert(loaded())
           GPUAnimationPackage.RemovePackage(A); assert(not loaded())

           troop(); troop()
           GPUAnimationPackage.RemoveAllPackage(); assert(not loaded())
           GPUAnimationPackage.RemovePackage(A))");
}

TEST_F(TroopsTest, APackageAddedBeforeInitSaysWhyItStaysInvisible) {
    Lua(R"(GPUAnimationPackage.AddPackage "troops/a.template")");
    EXPECT_THAT(Log(), HasSubstr("[Error] The troops of 'a' cannot be drawn: GPUAnimationPackage.Init"));
}

TEST_F(TroopsTest, WhatIsNoPackageIsAnErrorAndIsGivenBack) {
    Init();
    // One file is a template without the package component and the other is a picture. Both load
    // before they are refused, so the assertion checks that the failed call lets go of the
    // template again.
    Lua(R"(fails("other/bare.template", GPUAnimationPackage.AddPackage, "other/bare.template")
           fails("troops/sheet.png", GPUAnimationPackage.AddPackage, "troops/sheet.png")
           assert(not loaded "other/bare.template" and not loaded())
           local lost = GPUAnimationInstance.New("nowhere.template")
           fails("nowhere.template", lost.Create, lost))");
    EXPECT_THAT(Log(), HasSubstr("[Error] Add package error: nowhere.template"));
}

} // namespace
} // namespace qx::test
