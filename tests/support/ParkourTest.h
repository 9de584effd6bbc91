#pragma once

#include "support/GameTest.h"

namespace qx::test {

/// A parkour scene on the sample's templates, with nothing drawn and a physics step each frame. Up the road lie a pair
/// of gates at y 10, the blocks "First" at 30, "Second" at 60 and "Third" at 70, the stop camera at 80 and the finish
/// at 84.
///
/// Scripts have `P` for qx.ParkourManager; `setUp(changes)`, a squad of three at speed 10; `calls()`, which hands over
/// what the scene has called since; `squad`, its transform; `at(path)`, an object below "Level"; `units(tag, parent)`;
/// `named(prefix)`, a count of active objects; `zone(tag, x, y, width)`, a trigger; and `row(id, count, type, isLast)`.
class ParkourTest : public GameTest {
protected:
    ParkourTest();

    /// Loads the scene, or loads it anew.
    void LoadScene();

    /// Steps until the squad has got that far or stands.
    void RunTo(float y);
};

} // namespace qx::test
