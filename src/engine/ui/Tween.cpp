/*
 * Steps numbers towards their end values once per animation stage. To puts a tween into s_Running,
 * whose shared pointers keep it alive, and the first call connects AdvanceAll to
 * FrameStages::s_Animate. AdvanceAll steps the tweens and afterwards drops the inactive ones, so
 * Kill merely clears a flag and can be called from any callback.
 */
#include "engine/ui/Tween.h"

#include "engine/core/FrameStages.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaRef.h"
#include "engine/script/Registry.h"

#include <cmath>

namespace qx {
namespace {

Immortal<std::vector<std::shared_ptr<Tween>>> s_Running;

} // namespace

std::shared_ptr<Tween> Tween::To(std::function<float()> get, std::function<void(float)> set, float end, float seconds) {
    if (!get || !set)
        throw ArgumentError("a tween needs a getter and a setter");
    [[maybe_unused]] static const int connection = FrameStages::s_Animate.Connect(AdvanceAll);
    auto tween = std::make_shared<Tween>();
    tween->m_Get = std::move(get);
    tween->m_Set = std::move(set);
    tween->m_End = end;
    tween->m_Seconds = seconds;
    tween->m_IsActive = true;
    return s_Running->emplace_back(std::move(tween));
}

std::shared_ptr<Tween> Tween::MoveLocal(Transform& transform, int axis, float end, float seconds) {
    const Handle<Transform> moved = transform;
    // Reads the whole position anew at each step and changes one axis, so tweens on different axes
    // of a transform can run together.
    const auto set = [moved, axis](float value) {
        Vector3 position = moved->LocalPosition();
        position[axis] = value;
        moved->SetLocalPosition(position);
    };
    auto tween = To([moved, axis] { return moved->LocalPosition()[axis]; }, set, end, seconds);
    tween->SetTarget(transform);
    return tween;
}

void Tween::AdvanceAll() {
    // By index, since a callback may start more; those wait for the next frame.
    for (std::size_t i = 0, count = s_Running->size(); i < count; ++i) {
        // The reference stays valid when a callback grows the vector, since the tween itself lives
        // on the heap.
        Tween& tween = *(*s_Running)[i];
        try {
            tween.Advance();
        } catch (const std::exception& error) {
            tween.Kill();
            Console::Escaped(error.what());
        }
    }
    std::erase_if(*s_Running, [](const std::shared_ptr<Tween>& tween) { return !tween->m_IsActive; });
}

void Tween::Advance() {
    // An ID that differs from the default means that a target was set; if the handle is empty all
    // the same, the target is gone.
    if (m_Target.GetId() != EngineObject::Id() && !m_Target)
        Kill();
    if (!m_IsActive)
        return;
    if (m_Get)
        m_Start = std::exchange(m_Get, nullptr)();

    m_Elapsed += Time::Delta();
    // A duration of 0 is over at the first step, so the division below never sees it.
    const bool isOver = !(m_Elapsed + Time::TOLERANCE < m_Seconds);
    m_Set(isOver ? m_End : std::lerp(m_Start, m_End, static_cast<float>(m_Elapsed / m_Seconds)));
    // `m_Set` may have called Kill, and then onComplete must not run. It is moved out before the
    // call, so it runs once and its captures are released.
    if (isOver && std::exchange(m_IsActive, false) && onComplete)
        std::exchange(onComplete, nullptr)();
}

QX_CLASS(Tween, "Engine.Tween") {
    c.Static<&Tween::To>("To");
    c.Property<&Tween::Target>("target");
    c.Property<&Tween::IsActive>("isActive");
    c.Field<&Tween::onComplete>("onComplete");
    c.Method<&Tween::Kill>("Kill");
}

} // namespace qx
