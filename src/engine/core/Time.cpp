/*
 * Advances the game clocks once a frame and pays the elapsed time out in fixed physics steps.
 */
#include "engine/core/Time.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace qx {

void Time::SetScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0 && scale <= 100))
        throw ArgumentError("the time scale must lie between 0 and 100, not {}", scale);
    s_Scale = scale;
}

void Time::SetFrameRate(int framesPerSecond) {
    s_FrameRate = framesPerSecond < 1 ? DEFAULT_FRAME_RATE : framesPerSecond;
}

void Time::BeginFrame(double seconds) {
    ++s_FrameCount;
    s_UnscaledDelta = seconds;
    s_UnscaledNow += seconds;
    // The cap applies before the scale and never falls below one frame at the set rate.
    s_Delta = std::min(seconds, std::max(LONGEST_FRAME, 1.0 / s_FrameRate)) * s_Scale;
    s_Now += s_Delta;
    s_PhysicsDebt += s_Delta;
}

bool Time::NextPhysicsStep() {
    // Any remainder stays in the debt for later frames.
    s_InPhysicsStep = s_PhysicsDebt + TOLERANCE >= PHYSICS_STEP;
    if (s_InPhysicsStep)
        s_PhysicsDebt -= PHYSICS_STEP;
    return s_InPhysicsStep;
}

} // namespace qx
