#pragma once

#include "engine/graphics/SpriteMask.h"
#include "engine/ui/Tween.h"

namespace qx {

class SpriteMaskExtension {
public:
    /// Tweens the mask's alpha cutoff to `endValue`, held to [0, 1]. Scripts call it as a method of the mask.
    static std::shared_ptr<Tween> DOAlphaCutoff(SpriteMask& target, float endValue, float duration);
};

} // namespace qx
