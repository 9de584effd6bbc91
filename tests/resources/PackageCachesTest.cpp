/*
 * Tests two caches through Lua: UI packages, which count their loads, and sprite atlases, where
 * one entry stands for one load however often it is asked for. The fixtures write small source
 * assets in their constructors; the tests then run Lua asserts and read the log or the drawn
 * picture for the rest. The atlas tests build on DrawingTest for its camera and its Lua helpers
 * load and put.
 */
#include "support/DrawingTest.h"

namespace qx::test {
namespace {

class UIResManagerTest : public GameTest {
protected:
    UIResManagerTest() {
        for (const std::string name : {"a", "b", "c", "ui/Main"})
            Source("assets/" + name + ".bytes", R"({"textures": {}})");
        // This package is found but cannot be built, so its load raises an error, where an absent
        // one gives nil.
        Source("assets/torn.bytes", R"({"textures": {"gone": {}}})");
        Lua("ui = qx.UIResManager");
    }
};

TEST_F(UIResManagerTest, APackageStaysAtCountZeroUntilItIsAskedToGo) {
    // Two loads count 2, so the first unload leaves 1 and its true changes nothing yet. The next
    // two reach zero and ask once more there, and the load after them still gives the same object.
    // UnloadUnused(false) spares a package at zero; an unload with true that ends at zero removes
    // it.
    Lua(R"(local a = ui.LoadPackage "a"
           assert(ui.LoadPackage "a" == a)
           ui.UnloadPackage("a", true); assert(ui.HasLoaded "a")
           ui.UnloadPackage(a); ui.UnloadPackage(a)
           assert(ui.LoadPackage "a" == a)
           ui.UnloadUnused(false); assert(ui.HasLoaded "a")
           ui.UnloadPackage("a", true); assert(not ui.HasLoaded "a" and not Engine.UIPackage.Find "a")

           local main = ui.LoadPackage "ui/Main"
           equal(main.name, "Main")
           ui.UnloadPackage(main); ui.UnloadUnused(false); assert(ui.HasLoaded "ui/Main")
           ui.UnloadPackage("ui/Main", true); assert(not Engine.UIPackage.Find "Main")

           equal(ui.LoadPackage "none", nil)
           fails("UI package 'torn'", ui.LoadPackage, "torn")
           assert(not ui.HasLoaded "none" and not ui.HasLoaded "torn"))");
}

TEST_F(UIResManagerTest, ListsEndAtTheirFirstGap) {
    Lua(R"(local called
           ui.LoadPackages({ "b", "a", "c", nil, "ui/Main" }, function() called = true end)
           assert(called)
           fails("element 2", ui.LoadPackages, { "a", 5 }, error)
           ui.UnloadPackages { "c" }
           ui.UnloadUnused(true))");
    // The failing list had already taken a before it met the 5, hence 2 for a and 1 for b. c went
    // back to zero and is gone, and ui/Main lies behind the nil.
    EXPECT_THAT(Log(), HasSubstr("2\na (ref:2), b (ref:1), \n"));
}

TEST_F(UIResManagerTest, KeepsTheOptionalRegistries) {
    Lua(R"(local function facts() return { ui.CanLoadOptionalName "a", ui.GetOptionalMd5 "a" } end
           ui.AddOptionalMd5("a", "1"); ui.AddOptionalMd5("a", "2"); ui.AddOptionalDoNotLoad "a"
           equal(facts(), { false, "2" })
           ui.ClearOptionalMd5(); ui.ClearOptionalDoNotLoad()
           equal(facts(), { true }))");
}

class AtlasManagerTest : public DrawingTest {
protected:
    AtlasManagerTest() {
        Png("icons/all.png", "rrgg rrgg");
        Source("assets/icons/icons&all.spriteatlas", R"({"texture": {"$asset": "icons/all.png"}, "pixelsPerUnit": 1,
            "sprites": {"red": [0, 0, 2, 2], "green": [2, 0, 2, 2]}})");
        Source("assets/late/green.sprite", R"({"atlas": "icons&all", "sprite": "green"})");
        Source("assets/late/lost.sprite", R"({"atlas": "icons&none", "sprite": "green"})");
        Lua(R"(atlases = AtlasManager.Instance
               function in_memory() return ManagerFacade.ResManager:HasAssetLoaded "icons/all.png" end)");
    }
};

TEST_F(AtlasManagerTest, AnEntryStandsForOneLoad) {
    // LoadSpriteArray overwrites the given array from its front: the atlas holds red and green, so
    // { green, green, red } becomes { red, green, red } and the third element stays. Several loads
    // precede the one UnloadAtlas, which still frees the texture.
    Lua(R"(equal(atlases:GetAtlas "icons&all", nil); assert(not in_memory())
           local atlas = atlases:LoadAtlas "icons&all"
           local red, green = atlases:LoadSprite("icons&all", "red"), atlas:GetSprite "green"
           equal(atlases:LoadSpriteArray "icons&all", { red, green })
           equal(atlases:LoadSpriteArray("icons&all", { green, green, red }), { red, green, red })
           equal(atlases:LoadSpriteArray("none", { red }), { red })
           atlases:UnloadAtlas "icons&all"
           assert(not in_memory() and not atlases:GetAtlas "icons&all")

           Engine.DestroyNow(atlases:LoadAtlas "icons&all")
           equal(atlases:LoadAtlas("icons&all").spriteCount, 2)
           atlases:UnloadAllAtlas(); assert(not in_memory()))");
}

TEST_F(AtlasManagerTest, BindsLateSpritesWhileItIsEnabled) {
    Lua(R"(atlases.enabled = false
           put(Engine.SpriteRenderer).sprite = load "late/green.sprite"
           put(Engine.SpriteRenderer).sprite = load "late/lost.sprite")");
    Step(2);
    EXPECT_EQ(Drawn(), ".... .... .... ....");
    Lua("atlases.enabled = true");
    Step();
    EXPECT_EQ(Drawn(), ".... .gg. .gg. ....");
    EXPECT_THAT(Log(), HasSubstr("Atlas requestAtlas atlas name: icons&all"));
    EXPECT_THAT(Log(), HasSubstr("[Error] Load sprite atlas icons/icons&none.spriteatlas is invalid.\n"
                                 "[Error] Load sprite atlas icons&none is invalid."));
    ClearLog();
    // A request that failed is not repeated in later frames.
    Step(3);
    EXPECT_EQ(Log(), "");

    Lua("atlases:UnloadAllAtlas()");
    Step();
    EXPECT_EQ(Drawn(), ".... .gg. .gg. ....");
}

} // namespace
} // namespace qx::test
