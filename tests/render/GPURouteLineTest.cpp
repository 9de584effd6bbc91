/*
 * Checks the geometry, click test, scrolling and draw order of route lines, which are single quads
 * stretched from a start to an end point. Show sets size, place and tiling, IsClick tests a point
 * against that same shape, and SetLineMaterial gives the lines the material that lets them share a
 * draw call. Lines are numbered as they are created, and that number decides their order.
 */
#include "engine/graphics/Graphics.h"
#include "support/DrawingTest.h"

namespace qx::test {
namespace {

using GPURouteLineTest = DrawingTest;

TEST_F(GPURouteLineTest, IsPlacedAndHit) {
    // From (0, 0) to (3, 4) the length is 5, so the quad is 0.5 x 5 about (1.5, 2) and repeats its
    // texture 5 / 0.5 = 10 times. Its y axis runs along the line, 36.87 degrees clockwise from
    // upright. The edge itself counts as hit: with width 1, x = 0.5 hits and 0.51 does not. A line
    // without length is not hit even at its own point.
    Lua(R"(local function near(a, b) assert(math.abs(a - b) < 0.01, a .. " is not " .. b) end
           local line, data = GPURouteLine.New(), {}
           local transform, renderer = line.sceneObject.transform, line.sceneObject:Component(Engine.MeshRenderer)
           equal({ line.id, transform.name, transform.parent.name, renderer.sortingLayerName, renderer.sortingOrder },
                 { 1, "1", "RouteLineRoot", "routelines", 65530 })
           assert(not line:IsClick(V2(0, 0)))

           line:Show(V2(0, 0), V2(3, 4), Color(1, 0, 0), 0.5, 2)
           equal({ transform.localScale, transform.localPosition }, { V3(0.5, 5, 1), V3(1.5, 2, 0) })
           equal(renderer:GetVector "_GivenST", Engine.Vector4.New(1, 10, 0, 0))
           near(transform.localEulerAngles.z, 360 - 36.87)
           assert(line:IsClick(V2(1.5, 2)) and not line:IsClick(V2(2, 0)) and not line:IsClick(V2(3.3, 4.4)))

           line:Show(V2(0, 0), V2(0, -2), Color(1, 0, 0), 1, 2)
           assert(line:IsClick(V2(0.5, -1)) and not line:IsClick(V2(0.51, -1)) and not line:IsClick(V2(0, 0.01)))
           line:Show(V2(1, 1), V2(1, 1), Color(1, 0, 0), 1, 2)
           assert(not line:IsClick(V2(1, 1)) and not line:IsClick(V2(9, 9)))

           line.data = data
           assert(line.data == data)
           line:Dispose(); line:Dispose(); line:SetLineName("gone")
           assert(not Engine.IsAlive(transform) and line.data == nil)
           fails("disposed", line.Show, line, V2(0, 0), V2(1, 1), Color(1, 0, 0), 1, 1))");
    EXPECT_THAT(Log(), HasSubstr("[Error] 必须设置GPURouteLine.material"));
}

TEST_F(GPURouteLineTest, ScrollsTowardsItsEndAndSharesOneDrawCall) {
    Png("art/dash.png", "_ _ _ w");
    Lua(R"(local material = Engine.Material.New(Engine.Shader.Find "qx/RouteLine")
           material:Set("_MainTex", sprite("art/dash.png").texture)
           GPURouteLine.SetLineMaterial(material)
           GPURouteLine.New():Show(V2(-2, 2), V2(2, 2), Color(1, 0, 0), 4, 0.25)
           for _ = 1, 999 do GPURouteLine.New():Show(V2(2, -2), V2(-2, -2), Color(0, 1, 0), 4, 0) end)");
    EXPECT_EQ(Drawn(), "r... r... ...g ...g");
    // With the step that Drawn takes, one second passes: 0.25 of a repeat is one pixel of four,
    // towards the end on the right. The green lines run from right to left at speed 0 and stay.
    Step(29);
    EXPECT_EQ(Drawn(), ".r.. .r.. ...g ...g");
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(GPURouteLineTest, LinesPastTheRangeOfOrdersStillDrawOnTopOfOlderOnes) {
    Png("art/white.png", "w");
    Lua(R"(local material = Engine.Material.New(Engine.Shader.Find "qx/RouteLine")
           material:Set("_MainTex", sprite("art/white.png").texture)
           GPURouteLine.SetLineMaterial(material)
           for _ = 1, 32770 do GPURouteLine.New():Dispose() end
           local orders = {}
           for _, color in ipairs { Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1) } do
               local line = GPURouteLine.New()
               line:Show(V2(-2, 0), V2(2, 0), color, 4, 0)
               orders[#orders + 1] = line.sceneObject:Component(Engine.MeshRenderer).sortingOrder
           end
           equal(orders, { 2147483630, 2147483647, 2147483647 }))");
    EXPECT_EQ(Drawn(), "bbbb bbbb bbbb bbbb");
}

} // namespace
} // namespace qx::test
