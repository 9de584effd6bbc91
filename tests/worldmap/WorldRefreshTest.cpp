/*
 * Checks how the map viewer fills a moving window of ground pieces, by drawing it on a screen of
 * seven by three pixels and reading the colours back. A test writes the terrain bytes first, then
 * Open builds four coloured templates and a scene with a camera and the viewer, and runs one
 * frame. Dragging goes through Point, while other tests move the camera directly. Shown lists the
 * active pieces by cell name, which covers those that fall between the screen's rows. The pool is
 * also called directly, to test reuse and memory growth.
 */
#include "worldmap/WorldRefresh.h"

#include "engine/core/Input.h"
#include "engine/graphics/Camera.h"
#include "support/DrawingTest.h"

#include <fmt/core.h>

#include <malloc.h>
#include <set>

namespace qx::test {
namespace {

/// A pixel is half a cell wide and one cell high, and each ground piece is a dot. So of the window's nine pieces the
/// screen shows the middle one and the four corners: the others fall between its rows.
class WorldRefreshTest : public DrawingTest {
protected:
    // World units per screen pixel. Open sets the camera's half height to 1.5 of these, which
    // matches the three pixel rows of the constructor.
    static constexpr float PIXEL = 66.3f;

    WorldRefreshTest() {
        options.width = 7;
        options.height = 3;
        Source("qx_settings.json", R"({"assetFolder": "../Assets"})");
    }

    // Holds one byte per cell of a 25 by 25 map, at index x + y * 25. Call it before Open, which
    // already runs a frame with the viewer in place.
    void Terrain(std::string_view bytes) {
        folder.Write("Assets/Art/WorldMap2d/world_map/Config/WorldMap/TerrainCfgAuto.bin", bytes);
    }

    void Open(std::string_view mapType) {
        std::string templates;
        for (const auto& [path, color] : {std::pair{"World/map_1", "r"},
                                          {"World/map_2", "g"},
                                          {"World/map_3", "b"},
                                          {"NeutralMine/map_mine_area", "y"}}) {
            Png(fmt::format("map/{}.png", color), color);
            Source(fmt::format("assets/map/{}.template", color),
                   fmt::format(R"({{"active": false, "position": [0, 0, 5], "scale": [3000, 3000, 1], "components":
                       [{{"class": "Engine.SpriteRenderer", "sprite": {{"$asset": "map/{}.png"}}}}]}})",
                               color));
            // The keys are the full template paths that GetSceneObjectFormPool takes. Doubled
            // braces come out of the formatter as single ones.
            templates += fmt::format(
                R"("Assets/Art/WorldMap2d/world_map/MapTemplates/{}.template": {{"$asset": "map/{}.template"}},)", path,
                color);
        }
        // Drops the comma after the last entry, which JSON does not allow.
        templates.pop_back();
        Source("assets/map/view.scene", fmt::format(R"({{"objects": [
            {{"name": "eye", "position": [0, 0, -10],
             "components": [{{"class": "Engine.Camera", "orthographicSize": {}}}]}},
            {{"name": "map",
             "components": [{{"class": "qx.worldMap.WorldRefresh", "mapType": "{}", "templateDic": {{{}}}}}]}}]}})",
                                                    PIXEL * 1.5f, mapType, templates));
        Lua(R"(Engine.Scenes.Load(load "map/view.scene"))");
        Step();
    }

    static Transform& Map() { return SceneObject::Find("map")->GetTransform(); }

    // Pieces given back to the pool remain children of the map but are inactive, so counting
    // children would include them.
    static std::set<std::string> Shown() {
        std::set<std::string> names;
        for (const Transform* piece : Map().Children())
            if (piece->GetSceneObject().IsActiveSelf())
                names.insert(piece->Name());
        return names;
    }

    // Runs a frame for each call, so that the viewer sees the press and the later move as separate
    // states.
    void Point(float x, bool isPressed) {
        Input::SetMousePosition({x, 1});
        Input::SetKey(Input::MOUSE, isPressed);
        Step();
    }
};

TEST_F(WorldRefreshTest, DraggingMovesTheWindowAndReusesItsPieces) {
    std::string terrain;
    // The colour depends on x alone: column 12 gives byte 2 and red, 13 gives 3 and green, 11
    // gives 4 and blue.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            terrain += static_cast<char>(2 + x % 3);
    // A zero byte leaves the cell empty. This one is the top corner of the window around cell
    // 12_12, so the first row is blank and eight pieces are shown.
    terrain[11 + 11 * 25] = 0;
    Terrain(terrain);
    Open("WorldMap");
    EXPECT_EQ(Drawn(), "....... .g.r.b. ...g...");
    EXPECT_EQ(Shown().size(), 8U);

    Point(5, true);
    // Two pixels to the left is one cell across the screen, so the window's centre moves from
    // 12_12 to 11_13.
    Point(3, true);
    EXPECT_EQ(Drawn(), "...g... .r.b.g. ...r...");
    EXPECT_THAT(Shown(), ElementsAre("map@10_12", "map@10_13", "map@10_14", "map@11_12", "map@11_13", "map@11_14",
                                     "map@12_12", "map@12_13", "map@12_14"));
    // The three green pieces of column 13 serve column 10 and the red ones stay in use, so only a
    // third blue piece has to be made: eight plus one.
    EXPECT_EQ(Map().ChildCount(), 9);

    Point(3, false);
    // With the button released, moving the pointer must not move the map.
    Point(0, false);
    EXPECT_EQ(Drawn(), "...g... .r.b.g. ...r...");
}

TEST_F(WorldRefreshTest, ShowsOnlyCellsOfTheMapAndOutlivesItsPieces) {
    Terrain(std::string(625, 2));
    Open("WorldMap");
    Transform& eye = Camera::Main()->GetTransform();
    // One pixel up is one step along both axes, so twelve lead from 12_12 to 0_0. Of the nine
    // cells around it, only four have no negative coordinate.
    eye.SetPosition({0, 12 * PIXEL, -10});
    Step();
    EXPECT_THAT(Shown(), ElementsAre("map@0_0", "map@0_1", "map@1_0", "map@1_1"));
    EXPECT_NEAR(Map().Find("map@0_0")->Position().y, 11.63725f * PIXEL, 0.01f);

    // A cell number computed from this height would not fit an integer, and still no piece may be
    // shown.
    eye.SetPosition({0, 1e30f, -10});
    Step();
    EXPECT_THAT(Shown(), testing::IsEmpty());
    // Destroys the pooled pieces behind the viewer's back; on the way back it has to make new ones
    // instead of using dead pointers.
    for (Transform* released : Map().Children())
        released->GetSceneObject().DestroyNow();
    eye.SetPosition({0, 0, -10});
    EXPECT_EQ(Drawn(), "...r... .r.r.r. ...r...");

    const WorldRefresh& viewer = *Map().GetSceneObject().GetComponent<WorldRefresh>();
    // The middle of the screen is at 3.5, so 4.5 is one pixel to the right.
    EXPECT_NEAR(viewer.GetRayPoint({4.5f, 1.5f}).x, PIXEL, 0.01f);
    // The eye has now passed the map and looks away from it, so the ray finds no point and the
    // result is zero.
    eye.SetPosition({0, 0, 10});
    EXPECT_EQ(viewer.GetRayPoint({4.5f, 1.5f}), Vector3(0));
}

TEST_F(WorldRefreshTest, ThePoolHandsAPieceOutOnceAndForgetsDestroyedOnes) {
    Terrain(std::string(625, 2));
    Open("WorldMap");
    WorldRefresh& viewer = *Map().GetSceneObject().GetComponent<WorldRefresh>();
    const std::string path = "Assets/Art/WorldMap2d/world_map/MapTemplates/World/map_2.template";
    SceneObject* piece = viewer.GetSceneObjectFormPool(path);
    viewer.RemoveSceneObjectToPool(piece);
    // The second return must not enter the piece twice, or two later requests would receive the
    // same object.
    viewer.RemoveSceneObjectToPool(piece);
    EXPECT_EQ(viewer.GetSceneObjectFormPool(path), piece);
    EXPECT_NE(viewer.GetSceneObjectFormPool(path), piece);

    // Yields the heap bytes in use after 2000 pieces were made and destroyed outside the pool's
    // control.
    const auto makeAndDestroy = [&] {
        for (int i = 0; i < 2000; ++i)
            viewer.GetSceneObjectFormPool(path)->DestroyNow();
        Step();
        return static_cast<long>(mallinfo2().uordblks);
    };
    // The first round lets buffers reach their working size. The second may then add less than 16
    // KiB, about 8 bytes per piece, so records kept for dead pieces would show.
    const long before = makeAndDestroy();
    EXPECT_LT(makeAndDestroy() - before, 16 * 1024);
}

TEST_F(WorldRefreshTest, TheMineAreaShowsItsOneCellAtOnce) {
    // No terrain is written here, so this map type must manage without the file.
    Open("MineArea");
    EXPECT_EQ(Drawn(), "....... ...y... .......");
}

TEST_F(WorldRefreshTest, AMissingTerrainFileIsReportedOnce) {
    Open("WorldMap");
    // Three more frames must not raise the error again; the count stays at one.
    Step(3);
    EXPECT_THAT(Log(), HasSubstr("Config/WorldMap/TerrainCfgAuto.bin"));
    ExpectEscaped(1);
}

} // namespace
} // namespace qx::test
