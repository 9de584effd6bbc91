/*
 * Runs Lua scripts against scene components and checks which callbacks fire, in what order and
 * after how many steps. Scripts in one test share Lua globals such as object, events and runner,
 * and Step lets the engine advance between them. Callbacks made with note add a name to a log,
 * which heard returns for comparison.
 */
#include "support/PhysicsTest.h"

namespace qx::test {
namespace {

using SceneEventsTest = PhysicsTest;

TEST_F(SceneEventsTest, LifeCycleCallsReachTheFunctionsThatAreSet) {
    for (const char* name : {"ComponentEvent", "TriggerEvent"}) {
        Global("class", name);
        // Attaching to an inactive object leaves time to set the callbacks before activation can
        // run onAwake.
        Lua(R"(
            object = Engine.SceneObject.New("listener")
            object:SetActive(false)
            events = object:Attach(qx[class])
            for _, field in ipairs { "onAwake", "onEnable", "onStart", "onDisable", "onDestroy" } do
                events[field] = note(field)
            end
            object:SetActive(true))");
        Step();
        // Disabling is heard, enabling again is silent because onEnable is nil by then, and
        // destroying adds onDisable and onDestroy; hence onDisable twice in a row.
        Lua(R"(
            events.onEnable = nil
            events.enabled = false
            events.enabled = true
            Engine.DestroyNow(object)
            equal(heard(), { "onAwake", "onEnable", "onStart", "onDisable", "onDisable", "onDestroy" }))");
    }
}

TEST_F(SceneEventsTest, EachContactCallsItsOwnCallback) {
    for (const char* kind : {"Trigger", "Collision"}) {
        Global("kind", kind);
        // Both contact kinds are hooked, so a call of the wrong kind would show in the list.
        Lua(R"(
            runner, other = ball("runner", 0), box("other", 0.995, kind == "Trigger")
            other:Attach(ColliderListener)
            local listener = runner:Attach(ColliderListener)
            for _, contact in ipairs { "Trigger", "Collision" } do
                for _, phase in ipairs { "Enter", "Stay", "Exit" } do
                    listener["On" .. contact .. phase .. "CB"] = note(contact .. phase)
                end
            end)");
        Step(2);
        Lua("runner.transform.position = V(-3, 0, 0)");
        Step(2);
        Lua(R"(
            equal(heard(), { kind .. "Enter", kind .. "Stay", kind .. "Stay", kind .. "Exit" })
            Engine.DestroyNow(runner) Engine.DestroyNow(other))");
    }
    EXPECT_THAT(Log(), testing::EndsWith("trigger star: runner\ntrigger star: other\n"));
}

TEST_F(SceneEventsTest, AnAnimationEventCarriesItsText) {
    Lua(R"(
        local events, texts = Engine.SceneObject.New():Attach(qx.AnimatorEvent), {}
        events:Event("unheard")
        events.onEvent = function(text) table.insert(texts, text) end
        events:Event("hit") events:Event("")
        equal(texts, { "hit", "" }))");
}

TEST_F(SceneEventsTest, ADelayShowsHidesOrDestroys) {
    Source("assets/delays.template", R"({"children": [
        {"components": [{"class": "Delay", "method": "HiddenToShown", "delayTime": 2}]},
        {"components": [{"class": "Delay", "method": 1, "delayTime": 2}]},
        {"components": [{"class": "Delay", "method": 2}]},
        {"components": [{"class": "Delay", "method": 7}]}]})");
    Lua(R"(
        local root = ManagerFacade.ResManager:LoadAsset("delays.template"):Instantiate()
        function shown()
            local all = {}
            for i, child in ipairs(root.transform.children) do all[i] = child.sceneObject.active end
            return all
        end
        equal(Delay, nil))");
    // The checks fall on steps 49, 99 and 100. A delay of 2 ends exactly on step 100; the entry
    // without delayTime is destroyed between 49 and 99, which shortens the list, and method 7
    // leaves its object shown.
    Step(49);
    Lua("equal(shown(), { false, true, true, true })");
    Step(50);
    Lua("equal(shown(), { false, true, true })");
    Step();
    Lua("equal(shown(), { true, false, true })");
}

} // namespace
} // namespace qx::test
