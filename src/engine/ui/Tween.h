#pragma once

#include "engine/core/EngineObject.h"

#include <functional>

namespace qx {

class Transform;

/// Moves a number evenly to an end value, on the game clock. It runs whether or not anyone holds it.
class Tween final : public Object {
public:
    /// Starts from what `get` gives at its first step, which is the next time that tweens advance.
    static std::shared_ptr<Tween> To(std::function<float()> get, std::function<void(float)> set, float end,
                                     float seconds);

    /// `axis` is 0 for x, 1 for y and 2 for z. The transform is its target.
    static std::shared_ptr<Tween> MoveLocal(Transform& transform, int axis, float end, float seconds);

    /// It ends quietly when its target is destroyed.
    EngineObject* Target() const { return m_Target.Get(); }
    void SetTarget(EngineObject& target) { m_Target = target; }

    bool IsActive() const { return m_IsActive; }

    /// Stops it where it is.
    void Kill() { m_IsActive = false; }

    std::function<void()> onComplete;

private:
    static void AdvanceAll();
    void Advance();

    std::function<float()> m_Get;
    std::function<void(float)> m_Set;
    Handle<EngineObject> m_Target;
    float m_Start = 0, m_End = 0;
    double m_Seconds = 0, m_Elapsed = 0;
    bool m_IsActive = false;
};

} // namespace qx
