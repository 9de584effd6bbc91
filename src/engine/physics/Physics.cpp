#include "engine/physics/Physics.h"

#include "engine/core/FrameStages.h"
#include "engine/core/Sole.h"
#include "engine/graphics/Layers.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

#include <btBulletDynamicsCommon.h>

#include <list>

namespace qx {
namespace {

/// The farthest place, size or speed on any axis, in world units: there a float steps by 1/128, near the slop, and
/// beyond it contacts would be lost to rounding.
constexpr float FARTHEST = 1e5f;

/// The least half size of a shape, in world units, so that a collider of no thickness still has one that can touch.
constexpr float THINNEST = 1e-3f;

/// The part of an overlap that a step undoes, in (0, 1]: enough that a crowd parts in a few steps, and short of the
/// whole so that a body pressed from two sides settles instead of being thrown back and forth.
constexpr float OVERLAP_UNDONE_A_STEP = 0.8f;

/// For each scene layer, those that it does not touch.
std::array<std::bitset<SceneObject::LAYER_COUNT>, SceneObject::LAYER_COUNT> s_Apart;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// What a body is built from; a change builds it anew.
struct Build {
    Collider::Volume volume;
    bool isTrigger, moves, continuous;
    int layer;
    std::bitset<SceneObject::LAYER_COUNT> apart;

    bool operator==(const Build&) const = default;
};

/// A collider as Bullet sees it.
struct Body {
    Handle<Collider> collider;
    std::uint64_t serial;
    const SceneObject* owner; ///< Only compared.
    Handle<RigidBody> rigidBody;
    Build build;
    Vector3 origin; ///< Where the step found it.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> solid; ///< Null while it is out of range.

    static const Body& Of(const void* object) {
        return *static_cast<const Body*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
    }
};

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const Body &a = Body::Of(first->m_clientObject), &b = Body::Of(second->m_clientObject);
        return (a.build.moves || b.build.moves) && a.owner != b.owner && !a.build.apart[b.build.layer];
    }
};

std::unique_ptr<btCollisionShape> MakeShape(Collider::Kind kind, Vector3 halfSize) {
    if (kind == Collider::Kind::Box)
        return std::make_unique<btBoxShape>(ToBullet(halfSize));
    return std::make_unique<btCapsuleShape>(halfSize.x, 2 * (halfSize.y - halfSize.x));
}

} // namespace

class Physics::World {
public:
    static inline Sole<World> s_Instance;

    World() {
        m_World.setGravity({0, 0, 0});
        m_World.setForceUpdateAllAabbs(false);
        m_World.getPairCache()->setOverlapFilterCallback(&m_Filter);
        btContactSolverInfo& solver = m_World.getSolverInfo();
        solver.m_numIterations = SOLVER_ITERATIONS;
        solver.m_linearSlop = SLOP;
        // Overlaps of any depth are undone by moving the bodies, which gives them no speed.
        solver.m_splitImpulsePenetrationThreshold = 0;
        solver.m_erp2 = OVERLAP_UNDONE_A_STEP;
    }

    ~World() {
        for (Body& body : m_Bodies)
            TakeOut(body);
    }

    void Add(Collider& collider) { m_Bodies.push_back({collider, ++m_LastSerial, &collider.GetSceneObject()}); }
    int BodyCount() const { return m_World.getNumCollisionObjects(); }

    void Step() {
        m_Bodies.remove_if([this](Body& body) { return DropIfStopped(body); });
        for (Body& body : m_Bodies)
            Place(body);
        m_World.stepSimulation(Time::PHYSICS_STEP, 0);
        MoveObjects();
        FindTouching();
        m_Contacts.Report(m_Touching);
    }

private:
    void TakeOut(Body& body) {
        if (body.solid)
            m_World.removeRigidBody(body.solid.get());
        body.solid.reset();
    }

    bool DropIfStopped(Body& body) {
        if (body.collider && body.collider->IsRunning())
            return false;
        if (body.collider)
            body.collider->m_IsSimulated = false;
        TakeOut(body);
        return true;
    }

    void PutIn(Body& body, const Build& build, const btTransform& placement) {
        const Vector3 halfSize = glm::max(build.volume.halfSize, THINNEST);
        body.build = build;
        body.shape = MakeShape(build.volume.kind, halfSize);
        // No inertia, and so no spin.
        btRigidBody::btRigidBodyConstructionInfo info(build.moves ? 1 : 0, nullptr, body.shape.get());
        info.m_startWorldTransform = placement;
        info.m_friction = 0;
        body.solid = std::make_unique<btRigidBody>(info);

        btRigidBody& solid = *body.solid;
        solid.setUserPointer(&body);
        if (build.isTrigger)
            solid.setCollisionFlags(solid.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (build.moves)
            solid.setActivationState(DISABLE_DEACTIVATION);
        if (build.continuous && !build.isTrigger) {
            const float radius = std::min({halfSize.x, halfSize.y, halfSize.z});
            solid.setCcdMotionThreshold(radius);
            solid.setCcdSweptSphereRadius(radius);
        }
        m_World.addRigidBody(&solid);
    }

    /// Brings a body up to date with its components.
    void Place(Body& body) {
        const Collider& collider = *body.collider;
        const SceneObject& object = collider.GetSceneObject();
        const Transform& transform = object.GetTransform();
        if (!body.rigidBody)
            body.rigidBody = object.GetComponent<RigidBody>();
        const bool moves = body.rigidBody && body.rigidBody->IsRunning();
        const Build build{collider.GetVolume(glm::abs(transform.Scale())),
                          collider.isTrigger,
                          moves,
                          moves && body.rigidBody->continuous,
                          object.Layer(),
                          s_Apart[object.Layer()]};

        body.origin = transform.TransformPoint(collider.center);
        if (!IsInRange(body.origin) || !IsInRange(build.volume.halfSize))
            return TakeOut(body);
        const Quaternion turn = transform.Rotation();
        const btTransform placement(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(body.origin));
        if (!body.solid || build != body.build) {
            TakeOut(body);
            PutIn(body, build, placement);
        } else if (moves) {
            body.solid->setWorldTransform(placement);
        } else if (!(body.solid->getWorldTransform() == placement)) {
            body.solid->setWorldTransform(placement);
            m_World.updateSingleAabb(body.solid.get());
        }
        if (moves)
            body.solid->setLinearVelocity(ToBullet(body.rigidBody->Velocity()));
    }

    void MoveObjects() {
        ++m_StepCount;
        for (const bool triggers : {false, true})
            for (const Body& body : m_Bodies) {
                if (!body.solid || !body.build.moves || body.build.isTrigger != triggers ||
                    std::exchange(body.rigidBody->m_LastStep, m_StepCount) == m_StepCount)
                    continue;
                body.rigidBody->m_Velocity = FromBullet(body.solid->getLinearVelocity());
                Transform& transform = body.collider->GetTransform();
                if (const Vector3 to = FromBullet(body.solid->getWorldTransform().getOrigin()); to != body.origin)
                    transform.SetPosition(to - Vector3(transform.LocalToWorld() * Vector4(body.collider->center, 0)));
            }
    }

    void FindTouching() {
        m_Touching.clear();
        for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() == 0)
                continue;
            const Body *a = &Body::Of(manifold.getBody0()), *b = &Body::Of(manifold.getBody1());
            if (a->serial > b->serial)
                std::swap(a, b);
            m_Touching.push_back(
                {{a->serial, b->serial}, a->build.isTrigger || b->build.isTrigger, a->collider, b->collider});
        }
    }

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    PairFilter m_Filter;
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};

    std::list<Body> m_Bodies; ///< Bullet points back into them.
    std::uint64_t m_LastSerial = 0, m_StepCount = 0;
    std::vector<Contact> m_Touching; ///< Kept for its capacity.
    Contacts m_Contacts;
};

bool Physics::IsInRange(Vector3 value) {
    return std::abs(value.x) <= FARTHEST && std::abs(value.y) <= FARTHEST && std::abs(value.z) <= FARTHEST;
}

void Physics::SetLayersTouch(int first, int second, bool touch) {
    Layers::Checked(first);
    Layers::Checked(second);
    s_Apart[first][second] = s_Apart[second][first] = !touch;
}

int Physics::BodyCount() {
    const World* world = World::s_Instance.Find();
    return world ? world->BodyCount() : 0;
}

void Physics::Add(Collider& collider) {
    World& world = World::s_Instance.Get([] {
        FrameStages::s_Physics.Connect([] { World::s_Instance.Find()->Step(); });
        return std::make_shared<World>();
    });
    if (!std::exchange(collider.m_IsSimulated, true))
        world.Add(collider);
}

QX_CLASS(Physics, "Engine.Physics") {
    c.Static<&Physics::SetLayersTouch>("SetLayersTouch");
    c.Property<&Physics::BodyCount>("bodyCount");
}

} // namespace qx
