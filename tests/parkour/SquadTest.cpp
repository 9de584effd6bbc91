/*
 * Checks how the squad is built from Lua tables, grows, shrinks, is steered, loses soldiers and
 * spreads out. Most tests load the scene, call setUp, set the squad moving and then step frame by
 * frame, because removal, steering and collisions take effect over several frames. Calls made
 * before a scene is loaded, or before setUp has supplied data, are expected to fail with a message
 * that says what is missing.
 */
#include "engine/core/Input.h"
#include "engine/graphics/Graphics.h"
#include "support/ParkourTest.h"

#include <set>

namespace qx::test {
namespace {

using SquadTest = ParkourTest;

TEST_F(SquadTest, TablesAreConvertedOrRefusedWhole) {
    Lua(R"(
        local NO_SCENE = "no parkour scene is loaded"
        for _, name in ipairs { "SetMove", "SetStop", "SetIsMove", "LeaveMap" } do fails(NO_SCENE, P[name]) end
        for _, name in ipairs { "SetParkourData", "SetNpcData", "InitBuffObj" } do fails(NO_SCENE, P[name], {}) end
        fails(NO_SCENE, P.ResetSoliderCount, 1))");
    LoadScene();
    // A nil table is ignored, while a table with one bad member is refused before anything is
    // spawned or reported. Numbers round half to even, so 2.5 gives 2 soldiers and 3.5 gives 4,
    // yet the text "2.5" is refused. A negative count gives an empty squad. The enemy rows follow
    // the same rule: two good rows before a bad third still leave no raider.
    Lua(R"(
        P.SetParkourData(nil) P.SetNpcData(nil) P.InitBuffObj(nil)
        fails("SetParkourData must come first", P.ResetSoliderCount, 2)
        fails("SetParkourData must come first", P.SetNpcData, { row(1, 2) })
        for _, bad in ipairs { "2.5", "", 2 ^ 31, 0 / 0, {}, print } do
            fails("cannot convert the member 'eliteType'", setUp, { eliteType = bad })
        end
        fails("the most is 5000", setUp, { count = 1e9 })
        fails("the package does not load", setUp, { soliderAbPath = "atlas_troop/nobody.template" })
        equal({ #squad.children, calls() }, { 0, {} })

        for given, count in pairs { [2.5] = 2, [3.5] = 4, [true] = 1, [" +5"] = 5, [-1] = 0 } do
            setUp { count = given }
            equal(#units(), count)
        end
        setUp { speed = 6.5, soliderAbPath = "" }
        equal(units()[1].name, "pic_20001")

        calls()
        fails("cannot convert the member '5'", P.SetNpcData, { row(1, 2), row(2, 2), row(3, "many") })
        fails("to a boolean", P.SetNpcData, { row(1, 2, 1, "TRUE"), row(2, 2, 1, "yes") })
        fails("row 2 is not a table", P.InitBuffObj, { {}, 5 })
        fails("not a number", P.ResetSoliderCount, 0 / 0)
        equal({ named("raider"), calls() }, { 0, {} })
        ParkourManager.InitBuffIcon = nil
        P.InitBuffObj {})");
    EXPECT_THAT(Log(), HasSubstr("cannot convert the member '5' to an integer: it is 'many'"));
    EXPECT_THAT(Log(), HasSubstr("Lua function ParkourManager.InitBuffIcon not exists"));
    // The speed 6.5 was rounded to 6 as well, so 50 steps cover 6 units.
    Step(50);
    Lua("near(squad.position.y, 6)");
}

TEST_F(SquadTest, TheHeroIsSpawnedWhenItsIdChangesOrThereIsNone) {
    LoadScene();
    // The second setUp repeats the id and must not ask for the icon again.
    Lua(R"(
        setUp() setUp()
        equal(calls(), { "InitHeroIcon hero" })
        setUp { heroId = 8 }
        equal({ #calls(), #units("ParkourHero"), #units(), named("parkour_smoke_") }, { 1, 1, 3, 3 }))");
    LoadScene();
    // LeaveMap takes the hero away, so the same id has to spawn one anew.
    Lua("setUp { heroId = 8 } equal(#calls(), 1) P.LeaveMap() setUp { heroId = 8 } equal(#calls(), 1)");
}

TEST_F(SquadTest, ItShrinksOldestFirstAndTheNewestCountWins) {
    LoadScene();
    // The count is cut to 3 here, not rounded to 4. One soldier goes at once and one more with
    // each step: 10, 9, then 7 after two steps.
    Lua("setUp { count = 10 } calls() before = units() P.ResetSoliderCount(3.9) equal(#units(), 9)");
    Step(2);
    Lua("equal(#units(), 7)");
    Step(9);
    Lua("equal(units(), { before[8], before[9], before[10] })");

    // Shrinking to 0 is still under way when the larger count arrives. Had it not been dropped,
    // the 20 steps would eat into the 12 soldiers.
    for (const char* overtaker : {"P.ResetSoliderCount(12)", "setUp { count = 12 }"}) {
        Lua(std::string("P.ResetSoliderCount(0) ") + overtaker);
        Lua("grown = units()[12].transform.localPosition");
        Step(20);
        Lua("equal(#units(), 12)");
    }
    // A count below zero acts as zero, and losing the last soldier ends the run with result 2.
    Lua("equal({ grown.x, grown.y }, { -1, 0 }) P.ResetSoliderCount(-4) P.SetMove()");
    Step(20);
    Lua(R"(equal(calls(), { "ShowParkourEnd 2 0" }))");
}

TEST_F(SquadTest, ADragSteersOnceItIsLongAndFastEnough) {
    LoadScene();
    Lua("setUp { speed = 0 } P.SetMove()");
    float x = 0;
    // The press gets a frame of its own before the pointer moves, so that the drag has a starting
    // point. The pointer's x carries over from one drag to the next, which avoids a jump at the
    // next press.
    const auto drag = [&](int frames, float pixels) {
        Input::SetKey(Input::MOUSE, true);
        Step();
        for (int i = 0; i < frames; ++i, Step())
            Input::SetMousePosition({x += pixels, 0});
        Input::SetKey(Input::MOUSE, false);
        Step();
        return Eval("squad.position.x").AsNumber();
    };
    Input::SetKey("Right", true); // A phone has no keys.
    // 30 frames of 1.25 pixels are too slow, and 6 frames of 35 make 210 pixels, which is too
    // short. 350 pixels steer, and the long last drag ends at the road's edge, 5.
    EXPECT_EQ(drag(30, 1.25f), 0);
    EXPECT_EQ(drag(6, 35), 0);
    EXPECT_NEAR(drag(10, -35), -2, 0.01);
    EXPECT_EQ(drag(40, 35), 5);
}

TEST_F(SquadTest, KeysSteerOnADesktopAndANarrowingHoldsTheSquadIn) {
    Device(R"({"platform": "windows"})");
    LoadScene();
    const auto hold = [this](const char* key, int frames) {
        Input::SetKey(key, true);
        Step(frames);
        Input::SetKey(key, false);
        return Eval("squad.position.x").AsNumber();
    };
    Lua("setUp { speed = 0 }");
    // Keys do nothing until SetMove. After it, 10 frames move the squad 1.6, or 0.16 a frame.
    EXPECT_EQ(hold("Left", 5), 0);
    Lua("P.SetMove()");
    EXPECT_NEAR(hold("Left", 10), -1.6, 0.01);

    // A death, a gate and leaving each give the road back.
    for (const char* widen : {"units()[1].transform.position = V(0, -9, 0) zone('ParkourTrap', 0, -9, 1)",
                              "squad.position = V(-1.6, 10.5, 0)", "P.LeaveMap() P.SetMove()"}) {
        // The narrow zone is destroyed after a moment, but its limit of 1.6 has to outlast it: 80
        // frames of D would otherwise carry the squad to the edge at 5. Only the events listed
        // above lift the limit.
        Lua(R"(
            setUp { speed = 0 } P.SetMove()
            squad.position = V(-1.6, 0, 0)
            Engine.Destroy(zone("ParkourRoad", 0, 0, 20), 0.1))");
        Step();
        EXPECT_NEAR(hold("D", 80), 1.6, 0.01);
        Lua(widen);
        Step(2);
        EXPECT_EQ(hold("A", 80), -5) << widen;
    }
}

TEST_F(SquadTest, TrapsKillEachSoldierOnceAndSpareTheHero) {
    LoadScene();
    // The two traps lie on the same spot, so a soldier touches both and must still die once. The
    // water trap decides the effect: two splashes and no blood. The sound manager is started here
    // because the deaths are silent without it.
    Lua(R"(
        setUp { count = 2 } calls() P.SetMove()
        ManagerFacade.SoundManager:Init()
        sounds = {}
        HotFix.Set("qx.SoundManager", "PlaySound#1", 2, function(_, bank, event) table.insert(sounds, bank .. " " .. event) end)
        zone("ParkourTrap_Water", 0, 3, 20) zone("ParkourTrap", 0, 3, 20))");
    RunTo(9);
    Lua(R"(
        equal(calls(), { "RefreshRemainSoldierCount 1", "RefreshRemainSoldierCount 0", "ShowParkourEnd 2 0" })
        equal({ named("parkour_shuihua_"), named("parkour_xue"), #units("ParkourHero") }, { 2, 0, 1 })
        equal({ #sounds, sounds[1] }, { 2, "Fight event:/Fight/Fight_SoldierDie" }))");
    Step(151);
    Lua("equal(named('parkour_shuihua'), 0)");
}

TEST_F(SquadTest, WithoutTheSoundManagerStartedSoldiersDieSilentlyAndTheRunGoesOn) {
    LoadScene();
    Lua(R"(setUp { count = 2 } calls() P.SetMove() zone("ParkourTrap", 0, 3, 20))");
    RunTo(9);
    Lua(R"(equal(calls(), { "RefreshRemainSoldierCount 1", "RefreshRemainSoldierCount 0", "ShowParkourEnd 2 0" }))");
}

TEST_F(SquadTest, ACrowdStaysFlatSpreadsOutAndComesToRest) {
    LoadScene();
    Lua(R"(
        function places()
            local all = {}
            for i, soldier in ipairs(units()) do all[i] = soldier.transform.localPosition end
            return all
        end
        -- Between the soldiers' capsules, which are 0.6 wide.
        function deepestOverlap()
            local all, deepest = places(), 0
            for i, a in ipairs(all) do
                equal(a.z, 0)
                for k = 1, i - 1 do
                    local dx, dy = a.x - all[k].x, math.max(math.abs(a.y - all[k].y) - 0.45, 0)
                    deepest = math.max(deepest, 0.6 - math.sqrt(dx * dx + dy * dy))
                end
            end
            return deepest
        end
        setUp { count = 60, speed = 0 } P.SetMove())");
    // Soldiers still press together while the squad is moving, hence the loose bound. After
    // SetStop they must come apart almost fully and then hold their places.
    Step(100);
    EXPECT_LT(Eval("deepestOverlap()").AsNumber(), 0.25);
    Lua("P.SetStop()");
    Step(50);
    EXPECT_LT(Eval("deepestOverlap()").AsNumber(), 0.02);
    Lua("before = places()");
    Step(25);
    Lua("for i, place in ipairs(places()) do near(place.x, before[i].x) near(place.y, before[i].y) end");
}

TEST_F(SquadTest, TheDebugPanelRespawnsWithTheChosenPicture) {
    // The size has to be set before LoadScene. It fixes the factor of 2 in click below.
    options.width = 540; // Half the GUI's pixels.
    options.height = 200;
    LoadScene();
    Lua("setUp() at('Panel'):SetActive(true)");
    Step(2);
    const auto click = [this](float x, float y) {
        // GUI coordinates run down from the top and the mouse's run up from the bottom, so GUI
        // (440, 70) becomes (220, 165). Press and release need a frame each to be seen as a click.
        Input::SetMousePosition({x / 2, 200 - y / 2});
        for (const bool isDown : {true, false}) {
            Input::SetKey(Input::MOUSE, isDown);
            Step();
        }
    };

    // The three Chinese labels differ, so none is a stand-in for a missing letter.
    const Picture screen = Graphics::Screenshot();
    std::set<std::vector<Picture::Pixel>> labels;
    for (const int left : {55, 205, 355}) {
        std::vector<Picture::Pixel> label;
        for (int i = 0; i < 30 * 30; ++i)
            label.push_back(screen.At(left + i % 30, 150 + i / 30));
        labels.insert(label);
    }
    EXPECT_EQ(labels.size(), 3U);

    click(440, 70), click(490, 140), click(740, 210), click(200, 290);
    EXPECT_THAT(Log(), HasSubstr("type = 2\nage = 3\ncivi = Egypt\n"));
    click(200, 360);
    // The respawned squad must stay where it is, so its height is kept and compared three steps
    // later.
    Lua("equal({ #units(), units()[1].name }, { 3, 'pic_20106_3' }) stopped = squad.position.y assert(stopped > 0)");
    Step(3);
    Lua("equal(squad.position.y, stopped)");
}

} // namespace
} // namespace qx::test
