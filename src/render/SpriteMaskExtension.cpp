/*
 * Builds a tween between a sprite mask's current alpha cutoff and a given one, and registers it on
 * SpriteMask itself rather than on a class of its own.
 */
#include "render/SpriteMaskExtension.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {

std::shared_ptr<Tween> SpriteMaskExtension::DOAlphaCutoff(SpriteMask& target, float endValue, float duration) {
    QX_HOOK_STATIC(SpriteMaskExtension, DOAlphaCutoff, target, endValue, duration);
    // The tween runs on after this call, so its getter and setter hold a handle instead of the
    // reference.
    const Handle<SpriteMask> mask = target;
    auto tween =
        Tween::To(std::bind_front(&SpriteMask::AlphaCutoff, mask), std::bind_front(&SpriteMask::SetAlphaCutoff, mask),
                  std::clamp(endValue, 0.f, 1.f), duration);
    tween->SetTarget(target);
    return tween;
}

QX_CLASS(SpriteMaskExtension, "SpriteMaskExtension") {
    ClassBuilder<SpriteMask>(SpriteMask::Registered()).Method<&SpriteMaskExtension::DOAlphaCutoff>("DOAlphaCutoff");
}

} // namespace qx
