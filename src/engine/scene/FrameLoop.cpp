/*
 * Runs a frame as a fixed sequence and paces the frames by a steady clock. Step takes posted work
 * and input, runs the physics steps that are due, then the frame, animation, late-frame, GUI and
 * drawing stages. A scene given to ReplaceScene waits in s_NextScene until those are over, so no
 * phase meets a half-replaced scene.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Input.h"
#include "engine/core/MainThread.h"
#include "engine/core/Preferences.h"
#include "engine/core/Workers.h"
#include "engine/scene/SceneObject.h"

#include <thread>

namespace qx {
namespace {

using Clock = std::chrono::steady_clock;
using Phase = Component::Phase;

bool s_Paused = false;
bool s_HasFocus = true;
std::function<void()> s_NextScene;

template <class... Args>
void Broadcast(void (Component::*handler)(Args...), Args... args) {
    // Gathered before the first call, so that handlers may change the hierarchy; a listener
    // destroyed meanwhile is passed over.
    std::vector<Component*> listeners;
    for (const SceneObject* root : SceneObject::Roots())
        for (Component* component : root->GetComponentsInChildren<Component>())
            listeners.push_back(component);
    for (Component* component : listeners)
        if (component->IsAlive())
            Console::Guard([&] { (component->*handler)(args...); });
}

void LoadNextScene() {
    // Emptied first, so a replacement asked for during the destruction or by `build` waits for the
    // end of the next frame.
    const std::function<void()> build = std::exchange(s_NextScene, nullptr);
    for (SceneObject* root : SceneObject::Roots())
        if (!root->SurvivesSceneLoads() && !root->GetTransform().Parent())
            root->DestroyNow();
    Console::Guard(build);
}

bool IsOver() {
    const std::optional<int>& frames = Application::Options().frames;
    return Application::IsQuitting() || (frames && Time::FrameCount() >= *frames);
}

} // namespace

void FrameLoop::Step(double seconds) {
    Time::BeginFrame(seconds);
    MainThread::RunPosted();
    FrameStages::s_Events.Emit();
    Input::BeginFrame();

    Component::RunPhase(Phase::FirstFrame);
    while (Time::NextPhysicsStep()) {
        // Handlers come before the simulation, so a velocity they set counts in this very step;
        // routines waiting for the step resume after its contacts are reported.
        Component::RunPhase(Phase::PhysicsStep);
        FrameStages::s_Physics.Emit();
        Routines::Advance(Wait::Pass::PhysicsStep);
    }

    Component::RunPhase(Phase::Frame);
    DelayedCalls::RunDue();
    Routines::Advance(Wait::Pass::Frame);
    FrameStages::s_Animate.Emit();
    Component::RunPhase(Phase::LateFrame);

    Component::RunPhase(Phase::Gui);
    FrameStages::s_Draw.Emit();

    if (s_NextScene)
        LoadNextScene();
    EngineObject::FinishFrame();
}

void FrameLoop::Run() {
    const bool fixedStep = Application::Options().fixedStep;
    std::optional<Clock::time_point> previous;
    Clock::time_point due = Clock::now();
    while (!IsOver()) {
        const Clock::time_point now = Clock::now();
        // The first frame has no predecessor to measure from and takes the nominal length, 0.02 s
        // at a rate of 50.
        Step(fixedStep || !previous ? 1.0 / Time::FrameRate() : std::chrono::duration<double>(now - *previous).count());
        previous = now;
        if (fixedStep || IsOver())
            continue;

        // A late frame is not made up for.
        const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / Time::FrameRate();
        // At 50 frames a second and a due time of 100 ms, work done by 115 idles until 120. Work
        // done only at 135 moves the due time there, and the next is 155 at the earliest.
        due = std::max(due + length, Clock::now());
        Console::Guard([due] { FrameStages::Idle(due); });
    }
}

void FrameLoop::SetPaused(bool paused) {
    if (std::exchange(s_Paused, paused) == paused)
        return;
    Broadcast(&Component::OnPause, paused);
    if (paused) // A phone may end a paused app without another word.
        Console::Guard(Preferences::Save);
}

void FrameLoop::SetFocus(bool hasFocus) {
    if (std::exchange(s_HasFocus, hasFocus) != hasFocus)
        Broadcast(&Component::OnFocus, hasFocus);
}

void FrameLoop::ReplaceScene(std::function<void()> build) {
    s_NextScene = std::move(build);
}

void FrameLoop::Shutdown() {
    Broadcast(&Component::OnQuit);
    for (SceneObject* root : SceneObject::Roots())
        root->DestroyNow();
    EngineObject::DestroyAll();
    FrameStages::s_Shutdown.Emit();
    Workers::Stop();
    // Saved last, so that what the quit and destroy handlers store is kept.
    Console::Guard(Preferences::Save);
}

} // namespace qx
