/*
 * Sets the cost of a running squad against two yardsticks: a plain Bullet world with as many
 * capsules, and the same game at another squad size. The fixture loads the scene, starts the run
 * through Lua and steps until it has settled; the bare crowd is warmed up for as many steps. Both
 * sides then advance in blocks of the same number of frames, so the ratio of two blocks is also
 * the ratio of two frames.
 */
#include "Ratio.h"
#include "engine/physics/Physics.h"
#include "parkour/squad/ParkourSquareUtil.h"
#include "support/ParkourTest.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

namespace qx::test {
namespace {

constexpr int FRAMES = 50;

/// The squad's capsules in a world of their own, run forward and drawn together as the soldiers are.
class BareCrowd {
public:
    // The loop includes its upper bound: body 0 is the hero with the larger capsule, so 300
    // soldiers make 301 bodies.
    explicit BareCrowd(int soldiers) {
        m_World.setGravity({0, 0, 0});
        btContactSolverInfo& solver = m_World.getSolverInfo();
        solver.m_numIterations = Physics::SOLVER_ITERATIONS;
        solver.m_linearSlop = Physics::SLOP;
        solver.m_splitImpulsePenetrationThreshold = 0;
        solver.m_erp2 = 0.8f;
        for (int i = 0; i <= soldiers; ++i) {
            // The world keeps pointers to the bodies, and a deque leaves its elements in place
            // when it grows at the end.
            btRigidBody& body = m_Bodies.emplace_back(1.f, nullptr, i == 0 ? &m_Hero : &m_Soldier);
            const Vector3 slot = ParkourSquareUtil::GetPositionByIndex(i);
            body.getWorldTransform().setOrigin({slot.x, slot.y, 0});
            body.setFriction(0);
            // Step() zeroes each velocity, so without this Bullet would put the bodies to sleep
            // and the baseline would cost too little.
            body.setActivationState(DISABLE_DEACTIVATION);
            m_World.addRigidBody(&body);
        }
    }

    void Step() {
        const btVector3 forward(0, 0.12f, 0);
        for (btRigidBody& body : m_Bodies) {
            const btVector3 offset = body.getWorldTransform().getOrigin() - m_Centre;
            // Draws a body 0.06 nearer to the centre: from 0.6 away the factor is 0.9, which
            // leaves 0.54. Within 0.06 it is held at 0, so that no body overshoots. The hero
            // always sits on the centre itself.
            const float kept = &body == &m_Bodies.front() ? 0 : std::max(1 - 0.06f / offset.length(), 0.f);
            body.getWorldTransform().setOrigin(m_Centre + forward + offset * kept);
            body.setLinearVelocity({0, 0, 0});
        }
        m_Centre += forward;
        // With no substeps allowed, Bullet takes exactly one step of the given length and does not
        // split or save up time.
        m_World.stepSimulation(0.02f, 0);
    }

private:
    btCapsuleShape m_Soldier{0.3f, 0.45f}, m_Hero{0.6f, 0.8f};
    std::deque<btRigidBody> m_Bodies;
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    // Declared after the shapes, bodies and solver parts it points to, and so destroyed before
    // them.
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
    btVector3 m_Centre{0, 0, 0};
};

class ParkourBench : public ParkourTest {
protected:
    /// Beyond the level's last trigger, and settled.
    void StartRunning(int soldiers) {
        LoadScene();
        Global("count", soldiers);
        Lua("setUp { count = count, speed = 6 } squad.position = V(0, 100, 0) P.SetMove()");
        Step(2 * FRAMES);
    }

    // The scene is loaded once, outside the timing; the nine rounds follow one another in the same
    // run.
    double BestSeconds(int soldiers) {
        StartRunning(soldiers);
        double best = 1e9;
        for (int round = 0; round < 9; ++round)
            best = std::min(best, SecondsFor([this] { Step(FRAMES); }));
        return best;
    }
};

TEST_F(ParkourBench, ARunningSquad) {
    StartRunning(300);
    BareCrowd bare(300);
    const auto stepBare = [&bare] {
        for (int i = 0; i < FRAMES; ++i)
            bare.Step();
    };
    // Two blocks are 100 steps, as many as StartRunning() gives the squad.
    stepBare(), stepBare();
    Report("parkour: a frame of 300 running soldiers / a bare Bullet step of their capsules",
           TimeRatio([this] { Step(FRAMES); }, stepBare), AtMost(1.3));
    // Four times the soldiers may take up to six times as long. Each call loads the scene afresh,
    // so it does not matter which is evaluated first.
    Report("parkour: a frame of 400 running soldiers / one of 100", BestSeconds(400) / BestSeconds(100), AtMost(6));
}

} // namespace
} // namespace qx::test
