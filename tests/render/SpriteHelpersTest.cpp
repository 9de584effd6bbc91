/*
 * Checks the small components that animate, cut, look up, swap, arrange and mask sprites. The
 * fixture makes a sheet of one-pixel sprites, and Place turns a JSON template into a live object
 * that Lua knows as `it` and C++ holds as a component. Tests change fields or send messages by
 * name, then read renderer properties or compare a 4 x 4 drawing.
 */
#include "render/CityGrid.h"
#include "render/SwitchBaseTile.h"
#include "render/UVAnimCtrl.h"
#include "support/DrawingTest.h"
#include "support/Throws.h"

#include <fmt/core.h>

namespace qx::test {
namespace {

class SpriteHelpersTest : public DrawingTest {
protected:
    SpriteHelpersTest() {
        Png("art/sheet.png", "rgby wwww");
        Source("assets/art/sheet.spriteatlas", R"({"texture": {"$asset": "art/sheet.png"}, "pixelsPerUnit": 1,
            "pivot": [0, 0], "sprites": {"r": [0, 0, 1, 1], "g": [1, 0, 1, 1], "b": [2, 0, 1, 1], "gby": [1, 0, 3, 1]}})");
    }

    /// Instantiates the template as the scripts' `it`.
    template <class T>
    T& Place(std::string_view json) {
        Source("assets/art/it.template", json);
        Lua(R"(it = load("art/it.template"):Instantiate())");
        return *SceneObject::Find("it")->GetComponent<T>();
    }
};

TEST_F(SpriteHelpersTest, UVAnimCtrlStepsThroughASheetAndScrolls) {
    // A speed of 31 is just above the 30 steps a second, so every step moves on by one frame.
    // Frames count from 1 to 2 x 2 = 4: the x offset alternates between 0.5 and 1, and y is half
    // the whole part of frame / 2, so frame 3 gives (0.5, 0.5). Without a loop, frame 4 stays.
    auto& animation = Place<UVAnimCtrl>(R"({"components": [{"class": "Engine.SpriteRenderer"},
        {"class": "UVAnimCtrl", "scrollSpeed": 31, "countX": 2, "countY": 2, "loop": false}]})");
    const auto next = [&] {
        Step();
        return Eval("tostring(it:Component(Engine.Renderer):GetVector '_MainTex_ST')").AsText();
    };
    for (const char* offset : {"0.5, 0", "1, 0.5", "0.5, 0.5", "1, 1", "1, 1"})
        EXPECT_EQ(next(), fmt::format("(0.5, 0.5, {})", offset));
    animation.loop = true;
    EXPECT_EQ(next(), "(0.5, 0.5, 0.5, 0)");

    // Now x moves by ox for each frame, from 0.5 up to 1.25, and returns to 0.5 when the four
    // frames are over.
    animation.isOffset = true;
    animation.ox = 0.25f;
    for (const char* x : {"0.75", "1", "1.25", "0.5"})
        EXPECT_EQ(next(), fmt::format("(0.5, 0.5, {}, 0)", x));
    animation.SetIsEnable(false);
    EXPECT_EQ(next(), "(0.5, 0.5, 0.5, 0)");
    EXPECT_FALSE(animation.IsEnabled());
    // Another renderer keeps the plain values, so the animation must not write to a material that
    // both share.
    Lua("equal(put(Engine.SpriteRenderer):GetVector '_MainTex_ST', Engine.Vector4.New(1, 1, 0, 0))");
}

TEST_F(SpriteHelpersTest, SceneDataStopsAUVAnimationAndStepsItByMessage) {
    auto& animation = Place<UVAnimCtrl>(R"({"components": [{"class": "Engine.SpriteRenderer"},
        {"class": "UVAnimCtrl", "countX": 2, "countY": 2, "isOffset": true, "ox": 0.25, "isEnable": false}]})");
    const auto offset = [&] {
        return Eval("tostring(it:Component(Engine.Renderer):GetVector '_MainTex_ST')").AsText();
    };
    Step();
    EXPECT_FALSE(animation.IsEnabled());
    EXPECT_EQ(offset(), "(0.5, 0.5, 0, 0)");
    // With the animation disabled, steps alone change nothing; each message moves it by one frame,
    // here from 0 to 0.25.
    SceneObject::SendMessage("it", "UpdateFrame", "");
    Step();
    EXPECT_EQ(offset(), "(0.5, 0.5, 0.25, 0)");
}

TEST_F(SpriteHelpersTest, TheFillAmountCutsASpriteWhoseShaderHasIt) {
    Lua(R"(bar, plain = put(SpriteRendererFillAmount, -2, 1), put(SpriteRendererFillAmount)
           plain.sceneObject:Attach(Engine.SpriteRenderer)
           local renderer = bar.sceneObject:Attach(Engine.SpriteRenderer)
           renderer.sprite = load("art/sheet.spriteatlas"):GetSprite "gby"
           renderer.sharedMaterial = Engine.Material.New(Engine.Shader.Find "qx/FillAmount"))");
    EXPECT_EQ(Drawn(), "gby. .... .... ....");
    // 0.6 of three pixels is 1.8, which covers the centres at 0.5 and 1.5 but not the one at 2.5.
    // The component on `plain` finds no _FillAmount in its shader, logs that and disables itself.
    Lua("bar.fillAmount = 0.6; assert(not plain.enabled)");
    EXPECT_EQ(Drawn(), "gb.. .... .... ....");
    EXPECT_THAT(Log(), HasSubstr("Shader property _FillAmount not found"));
}

TEST_F(SpriteHelpersTest, SpritesManagerFindsByNameAndRefusesTwins) {
    // An unknown name gives nil. Two sprites of one name are accepted when the list is set, and
    // the error comes with the first lookup.
    Lua(R"(local atlas, manager, twins = load "art/sheet.spriteatlas", put(SpritesManager), put(SpritesManager)
           local red, green = atlas:GetSprite "r", atlas:GetSprite "g"
           manager.sprites, twins.sprites = { red, green }, { red, red }
           equal({ manager:GetSprite "g", manager:GetSprite "b" }, { green })
           fails("two sprites named 'r'", twins.GetSprite, twins, "r"))");
}

TEST_F(SpriteHelpersTest, TilesAreSwappedOneAfterAnother) {
    for (const std::string name : {"r", "g", "b"})
        Source("assets/art/" + name + ".asset",
               R"({"class": "Engine.Tile", "sprite": {"$asset": "art/sheet.spriteatlas#)" + name + "\"}}");
    auto& switcher = Place<SwitchBaseTile>(R"({"components": [{"class": "SwitchBaseTile",
            "baseTile1": {"$asset": "art/b.asset"}, "targetTile1": {"$asset": "art/g.asset"},
            "baseTile2": {"$asset": "art/r.asset"}, "targetTile2": {"$asset": "art/b.asset"},
            "baseTile3": {"$asset": "art/g.asset"}}],
        "children": [{"name": "base_lv1", "components": [{"class": "Engine.TileMap", "cells": [
            {"x": -2, "y": 1, "tile": {"$asset": "art/r.asset"}}, {"x": 1, "y": -1, "tile": {"$asset": "art/b.asset"}}]}]}]})");
    // The third pair has no target yet, and then none of the pairs is applied: the map still shows
    // r and b.
    SceneObject::SendMessage("it", "SwitchBaseTileAsSeting", ""); // As scene data reaches it.
    EXPECT_EQ(Drawn(), "r... .... ...b ....");
    // The pairs run in order over the whole map: b becomes g, r becomes b, then g becomes r. The
    // new b is not changed again because its pair has already run, while the first cell passes
    // through g to r.
    switcher.targetTile3 = switcher.baseTile2;
    switcher.SwitchBaseTileAsSeting();
    EXPECT_EQ(Drawn(), "b... .... ...r ....");
    Lua("it.transform.children[1].name = 'other'");
    EXPECT_FAILS(switcher.SwitchBaseTileAsSeting(), "base_lv1");
}

TEST_F(SpriteHelpersTest, TheCityGridLaysOutRows) {
    auto& grid = Place<CityGrid>(R"({"components": [{"class": "CityGrid", "_cellWidth": 2, "_cellHight": 3}]})");
    for (int i = 0; i < 3; ++i)
        grid.sceneObjects.emplace_back(Make<SceneObject>())->Attach(*Type::Find("Engine.SpriteRenderer"));
    const Transform& third = grid.sceneObjects[2]->GetTransform();
    Make<SceneObject>("roof").GetTransform().SetParent(&grid.sceneObjects[2]->GetTransform());

    // The third object shows how rows fill. With two columns it opens the second row, at y = -3; a
    // limit of -1 leaves it there; 0 puts all in one row, at x = 2 x 2 = 4; 1 makes a single
    // column, at y = -2 x 3.
    const std::pair<int, Vector3> LAYOUTS[] = {{2, {0, -3, 0}}, {-1, {0, -3, 0}}, {0, {4, 0, 0}}, {1, {0, -6, 0}}};
    for (const auto& [limit, position] : LAYOUTS) {
        grid.SetColunmLimit(limit);
        EXPECT_EQ(third.LocalPosition(), position) << limit;
    }
    grid.SetCellHight(1);
    EXPECT_EQ(third.LocalPosition(), Vector3(0, -2, 0));
    // The layer reaches down to children, and a child needs no sprite renderer, unlike the objects
    // in the list itself.
    Lua(R"(local roof = Engine.SceneObject.Find "roof"
           equal(roof.layer, Engine.Layers.FromName "ProgramerUsage_MainCity2D")
           equal(roof.transform.parent.sceneObject:Component(Engine.Renderer).sortingLayerName, "backGround"))");
    grid.sceneObjects.emplace_back(Make<SceneObject>());
    EXPECT_FAILS(grid.SetCellWidth(1), "no sprite renderer");
}

TEST_F(SpriteHelpersTest, ABuildingWaitsForItsMask) {
    Png("art/house.png", "rg by");
    Png("masks/all.png", "w. .w");
    Source("assets/masks/masks&all.spriteatlas",
           R"({"texture": {"$asset": "masks/all.png"}, "sprites": {"house": [0, 0, 2, 2]}})");
    Source("assets/art/mask.sprite", R"({"atlas": "masks&all", "sprite": "house"})");
    // The mask's atlas becomes available when AtlasManager.Instance is first read, so until then
    // the house is drawn whole. Afterwards the mask keeps its upper left and lower right pixels, r
    // and y.
    Lua(R"(local house = put(CityBuildingEntity)
           house.Renderer, house.AlphaChanel = house.sceneObject:Attach(Engine.SpriteRenderer), load "art/mask.sprite"
           house.Renderer.sprite = sprite "art/house.png"
           house.Renderer.sharedMaterial = Engine.Material.New(Engine.Shader.Find "qx/AlphaChanel"))");
    Step(3);
    EXPECT_EQ(Drawn(), ".... .rg. .by. ....");
    Lua("local _ = AtlasManager.Instance");
    Step(2);
    EXPECT_EQ(Drawn(), ".... .r.. ..y. ....");
}

} // namespace
} // namespace qx::test
