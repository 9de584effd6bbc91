#pragma once

#include "render/AnimatedFigure.h"
#include "render/AnimationPlayer.h"

namespace qx {

/// One figure that plays the clips of a flip-book. Its scene object has no parent: the caller places it.
class AnimationDynamicInst final : public AnimatedFigure<AnimationDynamicPkg> {
public:
    explicit AnimationDynamicInst(std::string assetPath) : AnimatedFigure(std::move(assetPath)) {}

    /// When the package does not load, the figure is built without clips.
    void Create();

    /// Builds it once the package has loaded, and never calls back if it does not.
    void CreateSync(const std::function<void()>& callback);

    /// `speed` is in sprites a second. `callBack` gets `param` at the end of every loop.
    void Play(std::string_view aniName, bool isFlip, float speed, bool isRandomFrame);
    void Play(std::string_view aniName, bool isFlip, float speed, bool isRandomFrame,
              const AnimationPlayer::Callback& callBack, int param);
    bool IsHaveAnimByAnimName(std::string_view aniName);
    void Dispose();

    Handle<SpriteRenderer> spriteRenderer;

private:
    void Build() override;

    Handle<AnimationPlayer> m_AniPlayer;
};

} // namespace qx
