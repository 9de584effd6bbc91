#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "render/AnimationDynamicPkg.h"

namespace qx {

/// Loops a clip on its object's sprite renderer, at most one sprite further each frame.
class AnimationPlayer final : public Component {
public:
    using Callback = std::function<void(int)>;

    /// `speed` is in sprites a second. `callBack` gets `param` at the end of every loop.
    void Play(const std::shared_ptr<AnimationRange>& range, bool isFlip, float speed, bool isRandomFrame,
              const Callback& callBack, int param);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<SpriteRenderer> m_SpriteRenderer;
    std::shared_ptr<AnimationRange> m_AniRange;
    std::size_t m_Index = 0;
    float m_Time = 0;
    float m_SecondsPerSprite = 0;
    Callback m_PlayOneOver;
    int m_Param = 0;
};

} // namespace qx
