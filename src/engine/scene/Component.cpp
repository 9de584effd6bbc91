/*
 * Takes a component from creation to release and calls its handlers phase by phase. Synchronize
 * compares the wanted state with m_Created and m_Running, makes the calls that close the gap, and
 * enters a component that begins to run in the phase lists. RunPhase walks one list through
 * Dispatch and afterwards drops the entries that have stopped or have no handler.
 */
#include "engine/scene/Component.h"

#include "engine/core/Console.h"
#include "engine/core/DelayedCalls.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

#include <typeinfo>
#include <unordered_map>

namespace qx {
namespace {

constexpr auto PHASE_COUNT = static_cast<std::size_t>(Component::Phase::Count);

Immortal<std::array<std::vector<Handle<Component>>, PHASE_COUNT>> s_Lists;

/// The phases whose default handler each class of component has reached, by its exact class.
Immortal<std::unordered_map<const std::type_info*, std::bitset<PHASE_COUNT>>> s_Unhandled;

} // namespace

Transform& Component::GetTransform() const {
    return m_SceneObject->GetTransform();
}

const std::string& Component::Name() const {
    return m_SceneObject->Name();
}

void Component::SetName(std::string name) {
    m_SceneObject->SetName(std::move(name));
}

EngineObject* Component::As(const Type& type) {
    return GetType().IsA(type) ? this : m_SceneObject->As(type);
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    if (m_Created)
        Synchronize();
}

void Component::Synchronize() {
    if (!m_Created && !IsDying() && m_SceneObject->IsActiveInHierarchy()) {
        // Set before the call, so that a handler that leads back here does not create it twice. A
        // disabled component is created too.
        m_Created = true;
        Console::Guard([this] { OnCreate(); });
    }

    // Asked anew, since OnCreate may have deactivated or destroyed the object.
    const bool isActive = m_Created && !IsDying() && m_SceneObject->IsActiveInHierarchy();
    if (m_Running != (isActive && m_Enabled)) {
        m_Running = !m_Running;
        if (m_Running)
            if (const auto known = s_Unhandled->find(&typeid(*this)); known != s_Unhandled->end())
                m_Ignored |= known->second;
        // One that stops and restarts before the list is swept still has m_Listed set, and keeps
        // its old place instead of being entered twice.
        for (std::size_t phase = 0; m_Running && phase < PHASE_COUNT; ++phase)
            if (!m_Listed[phase] && !m_Ignored[phase]) {
                m_Listed.set(phase);
                (*s_Lists)[phase].emplace_back(this);
            }
        Console::Guard([this] { m_Running ? OnEnable() : OnDisable(); });
    }
    if (!m_SceneObject->IsActiveInHierarchy())
        StopAllRoutines();
}

void Component::OnRelease() {
    Synchronize();
    if (m_Created)
        Console::Guard([this] { OnDestroy(); });
    StopAllRoutines();
    m_SceneObject->Detach(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !m_SceneObject->IsActiveInHierarchy())
        throw Error("cannot start a routine on '{}': the scene object is inactive or destroyed", Name());
    // Finished ids are swept only when the vector is full, just before it would grow.
    if (m_Routines.size() == m_Routines.capacity())
        std::erase_if(m_Routines, [](const RoutineId& id) { return !id.IsRunning(); });
    // Stored before it begins, so that StopAllRoutines finds a routine whose first stretch
    // deactivates the object.
    const RoutineId id = m_Routines.emplace_back(Routines::Add(std::move(routine)));
    id.Begin();
    return id;
}

void Component::StopAllRoutines() {
    // The list is taken away first, because destructors run by Stop may start or stop routines
    // here.
    for (const RoutineId& id : std::exchange(m_Routines, {}))
        id.Stop();
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    DelayedCalls::After(seconds, [self = Handle<Component>(this), call = std::move(call)] {
        if (self)
            call();
    });
}

void Component::Ignore(Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    m_Ignored.set(index);
    (*s_Unhandled)[&typeid(*this)].set(index);
}

void Component::Dispatch(Phase phase) {
    // Whatever the phase, the first frame comes first.
    if (constexpr auto FIRST = static_cast<std::size_t>(Phase::FirstFrame); !m_Ignored[FIRST]) {
        // Marks this component alone, and before the call, so that its first frame comes once even
        // if it throws. Only the default handler marks the class.
        m_Ignored.set(FIRST);
        Console::Guard([this] { OnFirstFrame(); });
    }
    if (!m_Running)
        return;
    if (phase == Phase::PhysicsStep)
        OnPhysicsStep();
    else if (phase == Phase::Frame)
        OnFrame();
    else if (phase == Phase::LateFrame)
        OnLateFrame();
    else if (phase == Phase::Gui)
        OnGui();
}

void Component::RunPhase(Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    auto& list = (*s_Lists)[index];
    // A component that begins to run during a pass joins the next one; only first frames follow at once.
    const std::size_t count = list.size();
    // With three entries and a fourth added by the second one's handler, Frame visits three and
    // FirstFrame four. Indices stay valid when the growing list moves.
    for (std::size_t i = 0; i < (phase == Phase::FirstFrame ? list.size() : count); ++i)
        if (Component* component = list[i].Get(); component && component->m_Running)
            Console::Guard([&] { component->Dispatch(phase); });

    std::erase_if(list, [index](const Handle<Component>& entry) {
        Component* component = entry.Get();
        // Clearing the flag lets a stopped component join again later, at the end of the list.
        if (component)
            component->m_Listed[index] = component->m_Running && !component->m_Ignored[index];
        return !component || !component->m_Listed[index];
    });
}

QX_CLASS(Component, "Engine.Component", EngineObject) {
    c.Property<&Component::GetSceneObject>("sceneObject");
    c.Property<&Component::GetTransform>("transform");
    c.StoredProperty<&Component::IsEnabled, &Component::SetEnabled>("enabled");
}

} // namespace qx
