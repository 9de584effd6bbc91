/*
 * Builds small scenes in Lua, steps the game and checks which contacts are reported, in what
 * order, and where bodies end up. Globals such as runner and zones outlive a Lua call, so later
 * chunks go on with the same objects.
 */
#include "support/PhysicsTest.h"

namespace qx::test {
namespace {

TEST_F(PhysicsTest, ContactsComeInTheOrderOfCreationAndHandlersMayChangeAnything) {
    Lua(R"(
        runner = ball("runner", 0)
        zones = {}
        for i, name in ipairs { "a", "b", "c", "d", "e" } do zones[name] = box(name, 0.6 - i * 0.2, true) end
        local events = runner:Attach(qx.TriggerEvent)
        events.onTriggerExit = note("exit")
        events.onTriggerEnter = function(other)
            note("enter")(other)
            if other.name == "a" then zones.b:Component(Engine.Collider).enabled = false end
            if other.name == "c" then Engine.DestroyNow(zones.d) error("a failing handler") end
        end)");
    // The handler for a disables b and the one for c destroys d, so neither b nor d is heard,
    // while e still comes after the error raised for c. That leaves four bodies: runner, a, c and
    // e.
    Step(3);
    ExpectEscaped(1);
    Lua(R"(
        equal(heard(), { "enter a", "enter c", "enter e" })
        equal(runner.transform.position.x, 0)
        equal(Engine.Physics.bodyCount, 4)
        zones.a:SetActive(false)
        Engine.DestroyNow(zones.c)
        zones.e.transform.position = V(-1.2, 0, 0))");
    Step();
    Lua(R"(equal(heard(), { "exit a", "exit e" }))");
}

TEST_F(PhysicsTest, WhatTouchesFollowsScaleCentreLayersAndRigidBodies) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"zone.transform.localScale = V(-4, 1, 1)", true},
        {"runner.transform.localScale = V(4, 4, 4)", true},
        {"zone:Component(Engine.Collider).center = V(-1.5, 0, 0)", true},
        {"runner:Component(Engine.Collider).height = 4", false},
        {"runner:Component(Engine.Collider).height = 4 runner.transform.localEulerAngles = V(0, 0, 90)", true},
        {"near()", true},
        {"near() runner:Component(Engine.RigidBody).enabled = false", false},
        {"near() runner.layer = 14 Engine.Physics.SetLayersTouch(0, 14, false)", false},
        {"near() runner.layer = 14 Engine.Physics.SetLayersTouch(14, 0, true)", true},
        {"near() zone.transform.localScale = V(0, 0, 0)", true},
        {"near() runner.transform.position = V(0 / 0, 0, 0)", false},
        {"near() zone.transform.localScale = V(1 / 0, 1, 1)", false},
    };
    for (const auto& [change, touches] : cases) {
        Lua(R"(
            Engine.DestroyNow(runner) Engine.DestroyNow(zone)
            runner, zone = ball("runner", 0), box("zone", 2, true)
            zone:Attach(qx.TriggerEvent).onTriggerEnter = note("enter")
            function near() zone.transform.position = V(0.2, 0, 0) end)");
        // This step lets physics take in the pair while it is still apart, so the case also proves
        // that a later change is noticed.
        Step();
        Lua(change);
        Step();
        EXPECT_EQ(Eval("#heard() == 1").AsBool(), touches) << change;
    }
}

TEST_F(PhysicsTest, OnlyAContinuousBodyIsStoppedByAThinWallAtSpeed) {
    for (const bool continuous : {false, true}) {
        Global("continuous", continuous);
        Lua(R"(
            box("wall", 5, false).transform.localScale = V(0.1, 9, 9)
            bullet = ball("bullet", 0)
            bullet:Attach(Engine.BoxCollider).isTrigger = true
            local body = bullet:Component(Engine.RigidBody)
            body.continuous, body.velocity = continuous, V(170, 0, 0)
            fails("cannot move", function() body.velocity = V(0 / 0, 0, 0) end))");
        Step(10);
        // The wall's near face is at 5 - 0.05 = 4.95, and the ball's radius of 0.5 stops its
        // centre at 4.45. Without continuous the body covers 170 * 0.2 = 34, as if no wall were
        // there.
        EXPECT_NEAR(Eval("bullet.transform.position.x").AsNumber(), continuous ? 4.45 : 34, 0.1);
    }
}

} // namespace
} // namespace qx::test
