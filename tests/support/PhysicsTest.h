#pragma once

#include "support/GameTest.h"

namespace qx::test {

/// A frame is one physics step. Scripts have `V(x, y, z)`, `box(name, x, isTrigger)` and `ball(name, x)`, a rigid body;
/// both are one unit wide and give their scene object. `note(text)` makes a function that adds the text and its
/// argument's name to the list that `heard()` hands over.
class PhysicsTest : public GameTest {
protected:
    PhysicsTest() {
        Source("lua/Main.lua", R"(
            Engine.Time.frameRate = 50
            V = Engine.Vector3.New
            local function put(name, x, class)
                local object = Engine.SceneObject.New(name)
                object.transform.position = V(x, 0, 0)
                return object, object:Attach(class)
            end
            function box(name, x, isTrigger)
                local object, collider = put(name, x, Engine.BoxCollider)
                collider.isTrigger = isTrigger
                return object
            end
            function ball(name, x)
                return put(name, x, Engine.CapsuleCollider):Attach(Engine.RigidBody).sceneObject
            end
            local notes = {}
            function note(text)
                return function(other) table.insert(notes, other and text .. " " .. other.name or text) end
            end
            function heard()
                local all = notes
                notes = {}
                return all
            end)");
    }
};

} // namespace qx::test
