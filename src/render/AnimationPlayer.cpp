/*
 * Steps through a clip by elapsed time and shows its current sprite. Play sets the clip, the
 * starting index, the clock and the callback; OnFrame shows the sprite first and then moves the
 * clock on. The renderer is looked up once, on the first frame, and OnFrame does nothing while
 * clip or renderer is missing.
 */
#include "render/AnimationPlayer.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void AnimationPlayer::Play(const std::shared_ptr<AnimationRange>& range, bool isFlip, float speed, bool isRandomFrame,
                           const Callback& callBack, int param) {
    QX_HOOK(AnimationPlayer, Play, range, isFlip, speed, isRandomFrame, callBack, param);
    const int count = static_cast<int>(Required(range, "range").spriteList.size());
    // Refused before any state changes, so a clip under way goes on.
    if (count == 0)
        throw ArgumentError("cannot play the clip '{}' on '{}': it has no sprites", range->aniName, Name());
    m_AniRange = range;
    // A speed of 10 gives 0.1 seconds a sprite. Speed 0 gives infinity, which the clock never
    // reaches, so the first sprite stays.
    m_SecondsPerSprite = speed != 0 ? 1 / speed : std::numeric_limits<float>::infinity();

    Vector3 scale = GetTransform().LocalScale();
    // Taking the absolute value first keeps repeated calls from flipping back and forth: -2
    // becomes 2 unflipped and stays -2 flipped.
    scale.x = isFlip ? -std::abs(scale.x) : std::abs(scale.x);
    GetTransform().SetLocalScale(scale);

    // A random start shortens the first loop: from index 3 of 5 the callback comes after two
    // steps.
    m_Index = isRandomFrame ? Random::Range(0, count) : 0;
    m_Time = 0;
    m_PlayOneOver = callBack;
    m_Param = param;
}

void AnimationPlayer::OnFirstFrame() {
    QX_HOOK(AnimationPlayer, OnFirstFrame);
    m_SpriteRenderer = GetSceneObject().GetComponent<SpriteRenderer>();
}

void AnimationPlayer::OnFrame() {
    QX_HOOK(AnimationPlayer, OnFrame);
    // Scripts may shorten a clip while it plays.
    const std::size_t count = m_AniRange ? m_AniRange->spriteList.size() : 0;
    if (count == 0 || !m_SpriteRenderer)
        return;
    // If the clip shrank to 5 sprites while the index was 7, this shows sprite 2 instead of
    // reading past the end.
    m_SpriteRenderer->SetSprite(m_AniRange->spriteList[m_Index % count]);

    m_Time += Time::Delta();
    if (m_Time >= m_SecondsPerSprite) {
        // Time beyond the step is dropped, not carried over: at 0.1 seconds a sprite, a frame of
        // 0.25 seconds still moves one sprite.
        m_Time = 0;
        m_Index = (m_Index + 1) % count;
        // The index is 0 here only after wrapping round. A clip of one sprite wraps at every step.
        if (m_Index == 0 && m_PlayOneOver) {
            // Without the copy, a Play inside the callback would replace the function object while
            // it runs.
            const Callback callback = m_PlayOneOver; // It may play another clip.
            callback(m_Param);
        }
    }
}

QX_CLASS(AnimationPlayer, "AnimationPlayer", Component) {}

} // namespace qx
