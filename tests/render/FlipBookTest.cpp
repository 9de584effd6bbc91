/*
 * Plays sprite animations on figures made from one template and films them, one letter a frame, to
 * check speed, looping, callbacks and disposal. The constructor builds a sheet of three sprites,
 * r, g and b, and a template whose clip list holds a repeated name and an empty clip. Tests call
 * Play on the Lua figure `it` and then compare the film.
 */
#include "engine/graphics/Graphics.h"
#include "support/DrawingTest.h"

namespace qx::test {
namespace {

class FlipBookTest : public DrawingTest {
protected:
    FlipBookTest() {
        Png("book/sheet.png", "rrggbb rrggbb");
        Source("assets/book/sheet.spriteatlas", R"({"texture": {"$asset": "book/sheet.png"}, "pixelsPerUnit": 1,
            "sprites": {"r": [0, 0, 2, 2], "g": [2, 0, 2, 2], "b": [4, 0, 2, 2]}})");
        Source("assets/book/a.template", R"({"components": [{"class": "AnimationDynamicPkg", "aniRangeList": [
            {"aniName": "walk", "spriteList": [{"$asset": "book/sheet.spriteatlas#r"},
                {"$asset": "book/sheet.spriteatlas#g"}, {"$asset": "book/sheet.spriteatlas#b"}]},
            {"aniName": "walk"}, {"aniName": "empty"}]}]})");
        Lua(R"(function figure() local it = AnimationDynamicInst.New("book/a.template"); it:Create(); return it end
               it = figure())");
    }

    /// The middle of the screen in each of the next frames.
    std::string Film(int frames) {
        std::string film;
        // Rows are four letters and a space, so index 6 is the second letter of the second row.
        while (std::ssize(film) < frames)
            film += Drawn()[6];
        return film;
    }
};

TEST_F(FlipBookTest, LoopsAtItsSpeedWithoutSkippingAndCallsBackAtEachWrap) {
    EXPECT_THAT(Log(), HasSubstr("[Error] _aniRangeDic error, key repeat, key = walk"));
    EXPECT_EQ(Film(1), ".");
    // At 30 frames a second, a speed of 20 asks for a new sprite every 1.5 frames, and each stays
    // for two. A speed of 1000 still shows every sprite for one frame, and a speed of 0 holds the
    // first.
    Lua(R"(wraps = {}; it:Play("walk", true, 20, false, function(param) table.insert(wraps, param) end, 7))");
    EXPECT_EQ(Film(13), "rrggbbrrggbbr");
    Lua(R"(equal(wraps, { 7, 7 })
           it:Play("walk", true, 1000, false); equal(it.transform.localScale.x, -1))");
    EXPECT_EQ(Film(4), "rgbr");
    Lua(R"(it:Play("walk", false, 0, false); equal(it.transform.localScale.x, 1))");
    EXPECT_EQ(Film(3), "rrr");
}

TEST_F(FlipBookTest, ABadClipChangesNothing) {
    // An unknown clip is logged and an empty one raises, but "walk" must go on in both cases. A
    // missing template raises at Play and not at Create.
    Lua(R"(it:Play("walk", false, 1000, false)
           it:Play("fly", true, 1, false)
           fails("no sprites", it.Play, it, "empty", true, 1, false)
           assert(it:IsHaveAnimByAnimName "walk" and not it:IsHaveAnimByAnimName "fly")
           local lost = AnimationDynamicInst.New("nowhere.template"); lost:Create()
           fails("nowhere.template", lost.Play, lost, "walk", false, 1, false))");
    EXPECT_THAT(Log(), HasSubstr("[Error] a : Don't exist aniName + fly"));
    EXPECT_EQ(Film(3), "rgb");
}

TEST_F(FlipBookTest, TheWrapCallbackMayDisposeOfItsFigure) {
    ClearLog();
    // The callback comes in the step that reaches the last sprite, so the third frame is already
    // empty. The figure must survive losing its last script reference while its own update is
    // running.
    Lua(R"(it:Play("walk", false, 1000, false, function() it:Dispose(); it = nil; collectgarbage() end, 0))");
    EXPECT_EQ(Film(4), "rg..");
    Lua(R"(assert(not ManagerFacade.ResManager:HasAssetLoaded "book/a.template"))");
    EXPECT_THAT(Log(), Not(HasSubstr("[Error]")));
}

TEST_F(FlipBookTest, ACrowdOnOneSheetIsOneDrawCall) {
    Lua(R"(for _ = 1, 1000 do figure():Play("walk", false, 15, true) end)");
    Step(2);
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

} // namespace
} // namespace qx::test
