/*
 * Steps the game frame by frame and checks tweens and UI timers against the time those frames add
 * up to.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UITimers.h"
#include "support/GameTest.h"

namespace qx::test {
namespace {

using AnimationTest = GameTest;

TEST_F(AnimationTest, ATweenMovesOneCoordinateAndLeavesTheOthersFree) {
    Start();
    Transform& runner = Make<SceneObject>().GetTransform();
    runner.SetLocalPosition({3, 0, 0});
    Tween::MoveLocal(runner, 0, 0, 1);
    // Ten frames are a third of the tween's one second, so x has gone from 3 to 2.
    Step(10);
    EXPECT_NEAR(runner.LocalPosition().x, 2, 1e-5);
    runner.SetLocalPosition({0, 7, 0});
    Step(20);
    EXPECT_EQ(runner.LocalPosition(), Vector3(0, 7, 0));
}

TEST_F(AnimationTest, AFailingTweenIsReportedOnceAndEnds) {
    ExpectEscaped(1);
    Lua("tween = Engine.Tween.To(function() return 0 end, error, 1, 1)");
    Step(3);
    Lua("assert(not tween.isActive)");
}

TEST_F(AnimationTest, TimersRunOnceEvenWhileTheGameStandsStill) {
    Lua("Engine.Time.timeScale = 0");
    int runs = 0;
    UITimers::Add(1, [&] { ++runs; });
    // 29 frames fall just short of one second, and the 40 after it would expose a timer that
    // repeats.
    Step(29);
    EXPECT_EQ(runs, 0);
    Step(40);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace qx::test
