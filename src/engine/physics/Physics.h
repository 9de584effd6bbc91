#pragma once

#include "engine/core/Math.h"

namespace qx {

class Collider;

/// The simulation, which starts with the first collider. Each step takes the colliders from where their transforms
/// are, moves the rigid bodies, and only then tells the components of the contacts.
class Physics {
public:
    /// Solid colliders may rest this deep in each other, so that a crowd comes to a stand.
    static constexpr float SLOP = 0.01f;

    /// More rounds of the solver keep a crowd from being squeezed.
    static constexpr int SOLVER_ITERATIONS = 20;

    /// Whether the simulation can work with that place, size or velocity. A collider beyond it touches nothing.
    static bool IsInRange(Vector3 value);

    /// At first all scene layers touch each other.
    static void SetLayersTouch(int first, int second, bool touch);

    /// How many colliders took part in the last step.
    static int BodyCount();

private:
    friend class Collider;
    class World;

    /// It stays until a step finds that it no longer runs.
    static void Add(Collider& collider);
};

} // namespace qx
