/*
 * Builds a small parkour level from a main script, a scene in JSON and the sample's assets. The
 * constructor only writes these into the source tree; the first Lua call in LoadScene starts the
 * game, which runs the main script and so defines SCENE and the helpers. LoadScene then sets the
 * globals `squad` and `named`, and RunTo steps the frames until the squad arrives or stands.
 */
#include "support/ParkourTest.h"

#include "engine/script/LuaRef.h"
#include "parkour/squad/ParkourPlayerController.h"

#include <filesystem>

namespace qx::test {
namespace {

// A "$object" names its target by the path from a root, so a renamed "Level", "Finish" or "Squad"
// needs its references changed too. "Finish" and "Panel" begin inactive.
constexpr std::string_view SCENE = R"({"objects": [
    {"name": "Camera", "components": [{"class": "Engine.Camera", "enabled": false}, {"class": "qx.ParkourCamera"}]},
    {"name": "Level", "components": [{"class": "qx.ParkourController", "parkourCamera": {"$object": "Camera"},
                                      "parkourPlayerController": {"$object": "Squad"}}], "children": [
        {"name": "Gates", "components": [{"class": "qx.ParkourBuffController"}], "children": [
            {"name": "Pair", "position": [0, 10], "template": {"$asset": "parkour/gates.template"}}]},
        {"name": "Blocks", "components": [{"class": "qx.ParkourBlockController"}], "children": [
            {"name": "First", "position": [0, 30], "template": {"$asset": "parkour/block.template"}},
            {"name": "Second", "position": [0, 60], "template": {"$asset": "parkour/block.template"}},
            {"name": "Third", "position": [0, 70], "template": {"$asset": "parkour/block.template"}}]},
        {"position": [0, 80], "components": [
            {"class": "Engine.BoxCollider", "isTrigger": true, "size": [14, 1, 1]}, {"class": "qx.ParkourStopCam"}]},
        {"name": "Finish", "position": [0, 84], "active": false, "children": [{"name": "Normal"}, {"name": "Boss"}],
         "components": [{"class": "Engine.BoxCollider", "isTrigger": true, "size": [14, 1, 1]},
            {"class": "qx.ParkourEndController", "m_BoxEffectRoot": {"$object": "Level/Finish/Normal"},
             "m_RoadEnd": {"$object": "Level/Finish/Normal"}, "m_RoadEndBoss": {"$object": "Level/Finish/Boss"}}]},
        {"name": "Panel", "active": false, "components": [{"class": "qx.ParkourDebugPanel"}]}]},
    {"name": "Squad", "components": [{"class": "qx.ParkourPlayerController"}]}]})";

// Each stub notes its name and arguments, a table as its length and a userdata as its name:
// ReqParkourBuff(3, {5, 6}) becomes "ReqParkourBuff 3 2". ipairs stops at the first nil, so
// arguments behind one are lost. In `setUp` the changes win over the defaults, but a nil cannot
// take a default away, as pairs never meets it. `units` without a parent reads the global `squad`,
// so it needs LoadScene first.
constexpr std::string_view MAIN = R"lua(
    Engine.Time.frameRate = 50
    P, V = qx.ParkourManager, Engine.Vector3.New
    SCENE = ManagerFacade.ResManager:LoadAsset("parkour/test.scene")

    local heard = {}
    ParkourManager = {}
    for name in ("InitBuffIcon ReqParkourBuff ReqParkourBattle ShowParkourEnd InitHeroIcon RefreshRemainSoldierCount "
            .. "InitNpcHeroIcon"):gmatch("%S+") do
        ParkourManager[name] = function(...)
            local words = { name }
            for _, value in ipairs { ... } do
                table.insert(words, type(value) == "table" and #value or type(value) == "userdata" and value.name or value)
            end
            table.insert(heard, table.concat(words, " "))
        end
    end
    function calls()
        local all = heard
        heard = {}
        return all
    end

    function setUp(changes)
        local settings = { speed = 10, count = 3, type = 1, waitTime = 1, eliteType = 1, heroId = 7,
                           soliderAbPath = "atlas_troop/infantry.template", heroAbPath = "atlas_troop/hero.template" }
        for key, value in pairs(changes or {}) do settings[key] = value end
        P.SetParkourData(settings)
    end
    function row(id, count, type, isLast)
        return { id, id * 10, "atlas_troop/warlord.template", "atlas_troop/raider.template", count, id * 100, type or 1, isLast }
    end
    function at(path) return Engine.SceneObject.Find("Level").transform:Find(path).sceneObject end
    function units(tag, parent)
        local found = {}
        for _, child in ipairs((parent or squad).children) do
            local object = child.sceneObject
            if object.active and object.tag == (tag or "ParkourPlayer") then table.insert(found, object) end
        end
        return found
    end
    function zone(tag, x, y, width)
        local object = Engine.SceneObject.New("zone")
        local box = object:Attach(Engine.BoxCollider)
        object.tag, object.transform.position, box.isTrigger, box.size = tag, V(x, y, 0), true, V(width, 1, 1)
        return object
    end
    function near(actual, expected)
        if not (math.abs(actual - expected) < 0.01) then error(actual .. " is not " .. expected, 2) end
    end)lua";

// Inactive objects are skipped, so the prefix "Fi" takes in "First" but not "Finish" until that is
// switched on.
int CountNamed(const std::string& prefix) {
    int count = 0;
    for (const SceneObject* root : SceneObject::Roots())
        for (const SceneObject* object : root->Subtree(SceneObject::Search::ActiveOnly))
            count += object->Name().starts_with(prefix) ? 1 : 0;
    return count;
}

} // namespace

ParkourTest::ParkourTest() {
    Source("lua/Main.lua", MAIN);
    Source("assets/parkour/test.scene", SCENE);
    // Merges into the folder that the scene has just made. Without an overwrite option, copy
    // throws when a file exists, so the sample must not bring a parkour/test.scene of its own.
    std::filesystem::copy(RepositoryPath("samples/parkour/assets"), folder.Path("src/assets"),
                          std::filesystem::copy_options::recursive);
}

void ParkourTest::LoadScene() {
    Lua("Engine.Scenes.Load(SCENE)");
    Step();
    Lua("squad = Engine.SceneObject.Find('Squad').transform");

    lua_State* L = LuaState::Main();
    // This needs the Lua state, so it follows the calls that start the game. `named` must get a
    // string: lua_tostring gives null for nil.
    PushNativeCallback(L, [](lua_State* caller) { return PushResults(caller, CountNamed(lua_tostring(caller, 1))); });
    lua_setglobal(L, "named");
}

void ParkourTest::RunTo(float y) {
    StepUntil([y] {
        // A standing squad ends the wait too, even before the first step, so a caller that needs
        // the distance must check it. A moving one may stop the wait slightly beyond y, as the
        // position is looked at once a frame.
        return !ParkourPlayerController::GetTroopMoveStatus() ||
               ParkourPlayerController::Instance->GetTransform().Position().y >= y;
    });
}

} // namespace qx::test
