#pragma once

#include "engine/core/Type.h"
#include "engine/scene/Routine.h"

#include <bitset>

namespace qx {

class Collider;
class SceneObject;
class Transform;

/// Behaviour attached to a scene object. Override the handlers you need; an exception ends that one call and is
/// reported. A component runs while it is enabled and its scene object is active in the hierarchy.
class Component : public EngineObject {
public:
    enum class Phase { FirstFrame, PhysicsStep, Frame, LateFrame, Gui, Count };

    /// Not yet in the constructor: use OnCreate.
    SceneObject& GetSceneObject() const { return *m_SceneObject; }
    Transform& GetTransform() const;

    /// The name of its scene object.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    EngineObject* As(const Type& type) override;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return m_Running; }

    /// Runs the routine at once, up to its first wait. It ends early when this component is destroyed or its scene
    /// object becomes inactive; starting one on an inactive object is an error.
    RoutineId StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Makes the call after `seconds` of game time unless this component is destroyed by then. It need not be running.
    void CallAfter(float seconds, std::function<void()> call);

    /// Calls one phase's handler of every running component that has it, in the order they began to run.
    static void RunPhase(Phase phase);

    /// When its scene object is first active, with its stored members filled in.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    enum class ContactKind {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit,
        Count
    };

    /// After a physics step, with the other collider of the contact. Reaching a default tells the simulation that the
    /// component has no handler for that kind of contact, so a crowd's contacts cost it nothing.
    virtual void OnTriggerEnter(Collider&) { Unhandled(ContactKind::TriggerEnter); }
    virtual void OnTriggerStay(Collider&) { Unhandled(ContactKind::TriggerStay); }
    virtual void OnTriggerExit(Collider&) { Unhandled(ContactKind::TriggerExit); }
    virtual void OnCollisionEnter(Collider&) { Unhandled(ContactKind::CollisionEnter); }
    virtual void OnCollisionStay(Collider&) { Unhandled(ContactKind::CollisionStay); }
    virtual void OnCollisionExit(Collider&) { Unhandled(ContactKind::CollisionExit); }

    /// False once the default handler of that kind of contact has been reached.
    bool Handles(ContactKind kind) const { return !m_Unhandled[static_cast<std::size_t>(kind)]; }

protected:
    Component() = default;

    void OnRelease() override;

    /// Its transform has moved in the world, or its scene object changed layer. Moves are told once until something
    /// next reads the placement. For engine components that cache such things: only take note here, and do not change
    /// the scene.
    virtual void OnPlacementChanged() {}

private:
    friend class SceneObject;
    friend class Transform;

    // Reaching one of these defaults takes the component off that phase's list, so it pays for no phase it does not
    // handle. They are private so that no override can call them: reaching one is true of the whole class, whose
    // later components never join that list.
    virtual void OnFirstFrame() { Ignore(Phase::FirstFrame); }
    virtual void OnPhysicsStep() { Ignore(Phase::PhysicsStep); }
    virtual void OnFrame() { Ignore(Phase::Frame); }
    virtual void OnLateFrame() { Ignore(Phase::LateFrame); }
    virtual void OnGui() { Ignore(Phase::Gui); }

    void Ignore(Phase phase);
    void Unhandled(ContactKind kind) { m_Unhandled.set(static_cast<std::size_t>(kind)); }
    void Dispatch(Phase phase);

    /// Makes the life-cycle calls that the component's and its object's state now ask for.
    void Synchronize();

    using Phases = std::bitset<static_cast<std::size_t>(Phase::Count)>;

    SceneObject* m_SceneObject = nullptr;
    Phases m_Listed, m_Ignored;
    std::bitset<static_cast<std::size_t>(ContactKind::Count)> m_Unhandled;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    std::vector<RoutineId> m_Routines;
};

} // namespace qx
