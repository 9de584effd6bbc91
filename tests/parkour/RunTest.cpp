/*
 * Plays whole runs along the test scene: gates, battles, the finish, failing scripts and repeated
 * runs. Lua places the squad and supplies the level data, stepping the engine brings on the
 * contacts, and the recorded ParkourManager calls and counts of named objects show what came of
 * them. Reading the calls also empties the record, so a check sees just what happened since the
 * one before.
 */
#include "engine/core/Console.h"
#include "engine/physics/Physics.h"
#include "support/ParkourTest.h"

namespace qx::test {
namespace {

using RunTest = ParkourTest;

// The style follows the direction of the effect and not the type alone: type 1 with the value -3
// counts as down. A fresh scene for each record keeps spent gates and leftover effects out of the
// next round.
TEST_F(RunTest, OneGateOfAPairIsTakenAndShowsItsStyle) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ id = 4, algorithm_type = 3 }", "up"},
        {"{ id = 4, algorithm_type = 2, value = 5 }", "down"},
        {"{ id = 4, algorithm_type = 4, value = 5 }", "down"},
        {"{ id = 4, algorithm_type = 1, value = -3 }", "down"},
    };
    for (const auto& [record, style] : cases) {
        SCOPED_TRACE(record);
        LoadScene();
        Global("effect", std::string("UI_EF_BUFF_") + style);
        Lua(std::string("setUp() calls() P.InitBuffObj { ") + record + ", { id = 5 }, { id = 6 } }");
        Lua("equal(named('Spent'), 0)");
        Lua("squad.position = V(0.3, 11, 0)"); // Where the hero touches both.
        Step();
        // One request for two touched gates shows that taking the first closes its partner. The
        // effect appears three times, once for each soldier of the default squad.
        Lua(R"(
            equal(calls(), { "InitBuffIcon 2", "ReqParkourBuff 4 3" })
            equal({ named(effect), named("UI_EF_BUFFXS"), named("Spent"), named("Curtain"), named("scene_ui") }, { 3, 1, 2, 0, 0 }))");
        Step(52);
        Lua("equal({ named(effect), named('Left'), named('Right'), calls() }, { 0, 0, 1, {} })");
    }
}

TEST_F(RunTest, EachBlockWithARowIsFoughtOnceAndTheFinishReports) {
    // The width has to be set before LoadScene for the camera size checked further down to follow
    // from it.
    options.width = 720; // Three to four.
    LoadScene();
    Lua(R"(
        setUp { type = 2 } calls() at("Finish"):SetActive(true)
        P.SetNpcData { row(1, 5, 7), row(2, 1, 1, true) }
        equal(calls(), { "InitNpcHeroIcon warlord 100 1", "InitNpcHeroIcon warlord 200 2" })
        equal({ named("BoxColliderStart"), named("raider"), named("EF_parkour_baoqi") }, { 2, 6, 0 })
        local enemies = units("ParkourTroop", at("Blocks/First").transform)
        local fifth, hero = enemies[#enemies - 1].transform.localPosition, enemies[#enemies].transform.localPosition
        equal({ fifth.x, fifth.y, hero.x, hero.y }, { -1, 2, 0, -1 })
        P.SetIsMove()
        squad.position = V(1, 14, 0))");
    // The extra 20 steps would expose a second request for the same block. The squad entered at x
    // = 1 and has been brought to the middle, and the effect counts match 3 soldiers against 5
    // enemies.
    RunTo(40);
    Step(20);
    Lua(R"(
        equal(calls(), { "ReqParkourBattle 3 10 1" })
        near(squad.position.x, 0)
        equal({ named("UI_EF_Cavalry_Atk_just"), named("UI_EF_Archers_Atk_back") }, { 3, 5 })
        P.SetIsMove()
        equal({ at("Blocks/First").active, at("Blocks/Second").active }, { false, true }))");
    RunTo(45);
    Lua(R"(
        camera = Engine.SceneObject.Find("Camera")
        near(camera.transform.position.y, squad.position.y + 5)
        equal({ camera.transform.position.z, camera:Component(Engine.Camera).orthographicSize }, { -10, 7.125 }))");
    // The same target serves twice: the second battle halts this run, and the finish halts the one
    // after SetIsMove.
    RunTo(90);
    Lua(R"(equal(calls(), { "ReqParkourBattle 3 20 1" }) P.SetIsMove())");
    RunTo(90);
    // With the squad beyond 82, a camera still 5 ahead would be beyond 87, so a camera below 84
    // has stopped following. Going back to 81.9 and crossing the finish again must report nothing,
    // and x = 3 must not pull the camera sideways.
    Lua(R"(
        equal(calls(), { "ShowParkourEnd 1 3" })
        assert(squad.position.y > 82 and camera.transform.position.y < 84)
        equal({ named("Normal"), named("Boss"), named("EF_UI_parkour_baoxiang") }, { 1, 0, 1 })
        squad.position = V(3, 81.9, 0) P.LeaveMap() P.SetMove())");
    RunTo(90);
    Lua("equal({ calls(), camera.transform.position.x }, { {}, 0 }) near(camera.transform.position.y, squad.position.y "
        "+ 5)");
}

TEST_F(RunTest, ABossLevelMarksTheLastHeroAndEndsAtTheBossRoad) {
    LoadScene();
    // Rows 3 and 4 both bring a hero, yet a single mark is expected. The ordinary level above has
    // a hero and no mark at all.
    Lua(R"(
        setUp { eliteType = 2 } at("Finish"):SetActive(true)
        P.SetNpcData { row(1, 0), row(2, 0), row(3, 0, 1, true), row(4, 0, 1, true) })");
    Step();
    Lua("equal({ named('EF_parkour_baoqi'), named('Normal'), named('Boss'), named('EF_UI') }, { 1, 0, 1, 0 })");
}

TEST_F(RunTest, AScriptMayFailOrPullTheSceneAwayInsideAnyContact) {
    LoadScene();
    // A request that fails must not use up its gate, so both gates ask, and each lets one error
    // escape.
    Lua(R"(
        setUp() P.InitBuffObj {}
        squad.position = V(0.3, 11, 0)
        function ParkourManager.ReqParkourBuff() error("no answer") end)");
    Step();
    Lua("equal({ named('Curtain'), named('UI_EF_BUFF') }, { 2, 0 })");
    EXPECT_EQ(Console::EscapedCount(), 2); // Both gates stayed open.

    for (const char* callback : {"ReqParkourBuff", "RefreshRemainSoldierCount", "ReqParkourBattle", "ShowParkourEnd"})
        for (const char* deed :
             {"setUp { heroId = 9 }", "P.LeaveMap() Engine.Scenes.Load(SCENE)", "P.SetIsMove() P.ResetSoliderCount(0)",
              "Engine.DestroyNow(squad.sceneObject) Engine.DestroyNow(Engine.SceneObject.Find('Level'))"}) {
            SCOPED_TRACE(std::string(callback) + ": " + deed);
            LoadScene();
            // The loop may replace functions while it walks the table because it assigns only to
            // existing keys. The done flag limits the deed to one go, since setUp inside a
            // callback could lead to the same contact again. The table at the end starts the squad
            // just short of the contact under test, such as 17 for the trap at 18.
            Lua(fmt::format(R"(
                for name in pairs(ParkourManager) do ParkourManager[name] = function() end end
                done = false
                function ParkourManager.{0}() if not done then done = true {1} end end
                setUp() at("Finish"):SetActive(true) P.SetNpcData {{ row(1, 3) }} P.SetMove()
                zone("ParkourTrap", 0, 18, 20)
                squad.position = V(0, ({{ ReqParkourBuff = 9, RefreshRemainSoldierCount = 17, ReqParkourBattle = 27, ShowParkourEnd = 82 }}).{0}, 0))",
                            callback, deed));
            Step(15);
            Lua("assert(done)");
        }
    ExpectEscaped(3); // One more: the gate goes on after its callback, and finds no squad.
}

TEST_F(RunTest, TwentyRunsLeaveNoMoreBehindThanOne) {
    Source("assets/empty.scene", R"({"objects": []})");
    // The counters are in place before EMPTY is loaded, so that load stays in the balance of every
    // run alike.
    Lua(R"(
        held = 0 -- Loads that have not been given back.
        HotFix.Set("qx.ResManager", "LoadAsset", 2, function() held = held + 1 end)
        HotFix.Set("qx.ResManager", "UnloadAsset", 2, function() held = held - 1 end)
        EMPTY = ManagerFacade.ResManager:LoadAsset("empty.scene"))");
    std::vector<std::tuple<int, double, int>> left;
    for (int run = 0; run < 20; ++run) {
        LoadScene();
        Lua(R"(
            setUp { count = 6, speed = 40 } P.SetNpcData { row(1, 4) } P.InitBuffObj {}
            zone("ParkourTrap", 1, 5, 1))");
        RunTo(40);
        Lua(R"(
            P.SetIsMove() P.SetNpcData { row(1, 2) } P.LeaveMap()
            Engine.Scenes.Load(EMPTY))");
        Step(2);
        Lua("equal(ManagerFacade.ResManager:HasAssetLoaded('atlas_troop/hero.template'), false)");
        left.emplace_back(EngineObject::AliveCount(), Eval("held").AsNumber(), Physics::BodyCount());
    }
    // A constant remainder is allowed, growth from run to run is not. Physics bodies are held to
    // the stricter rule that none remain.
    EXPECT_THAT(left, testing::Each(left.front()));
    EXPECT_EQ(Physics::BodyCount(), 0);
}

} // namespace
} // namespace qx::test
