#pragma once

namespace qx {

/// The frame clock, in seconds. It stands still during a frame. Scaled time is the game's: it runs at Scale().
class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02f;

    /// A longer frame counts as this long in scaled time, so that a stall is not followed by a burst of physics steps.
    static constexpr double LONGEST_FRAME = 1.0 / 3;

    /// Sums of frame times fall a hair short of round numbers; waits allow for that.
    static constexpr double TOLERANCE = 1e-6;

    /// The scaled length of this frame; within a physics step, the length of that step.
    static float Delta() { return s_InPhysicsStep ? PHYSICS_STEP : static_cast<float>(s_Delta); }
    static float UnscaledDelta() { return static_cast<float>(s_UnscaledDelta); }
    static double Now() { return s_Now; }
    static double UnscaledNow() { return s_UnscaledNow; }
    static bool HasReached(double scaledTime) { return s_Now + TOLERANCE >= scaledTime; }

    /// 0 before the first frame, 1 in it.
    static int FrameCount() { return s_FrameCount; }

    static float Scale() { return s_Scale; }
    static void SetScale(float scale); ///< 0 to 100.
    static int FrameRate() { return s_FrameRate; }
    static constexpr int DEFAULT_FRAME_RATE = 30; ///< The platform's own, which a rate below 1 asks for.
    static void SetFrameRate(int framesPerSecond);

    static void BeginFrame(double seconds);

    /// Enters the next physics step of this frame; false when none is left.
    static bool NextPhysicsStep();

private:
    static inline double s_Now = 0, s_UnscaledNow = 0, s_Delta = 0, s_UnscaledDelta = 0, s_PhysicsDebt = 0;
    static inline float s_Scale = 1;
    static inline int s_FrameCount = 0, s_FrameRate = DEFAULT_FRAME_RATE;
    static inline bool s_InPhysicsStep = false;
};

} // namespace qx
