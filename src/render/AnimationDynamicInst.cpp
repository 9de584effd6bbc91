/*
 * Shows flip-book clips on a scene object of its own. Create or CreateSync obtains the counted
 * package and leads to Build, which attaches a sprite renderer and a player. Play looks the clip
 * up in the package by name and hands it to the player, which does the work of each frame. Dispose
 * stops the player and gives the package back; from then on Play and IsHaveAnimByAnimName throw.
 */
#include "render/AnimationDynamicInst.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/Log.h"

namespace qx {

void AnimationDynamicInst::Create() {
    QX_HOOK(AnimationDynamicInst, Create);
    // A null package is not refused here, because Build does not read it. The object then exists,
    // but Play throws from RequirePackage.
    _aniPkg = AnimationDynamicPkg::AddPackage(m_AssetPath);
    Build();
}

void AnimationDynamicInst::CreateSync(const std::function<void()>& callback) {
    QX_HOOK(AnimationDynamicInst, CreateSync, callback);
    // Build runs before the callback, so the callback may call Play at once, unless the figure was
    // disposed of while waiting.
    BuildWhenLoaded(callback);
}

void AnimationDynamicInst::Build() {
    QX_HOOK(AnimationDynamicInst, Build);
    // This has to come first, as it sets sceneObject. The object is named after the file without
    // folder or extension: "a/b.prefab" gives "b".
    CreateSceneObject();
    spriteRenderer = sceneObject->Attach<SpriteRenderer>();
    // The player looks for its sprite renderer on its own object, so both must be attached to the
    // same one.
    m_AniPlayer = sceneObject->Attach<AnimationPlayer>();
}

void AnimationDynamicInst::Play(std::string_view aniName, bool isFlip, float speed, bool isRandomFrame) {
    QX_HOOK(AnimationDynamicInst, Play, aniName, isFlip, speed, isRandomFrame);
    Play(aniName, isFlip, speed, isRandomFrame, nullptr, 0);
}

void AnimationDynamicInst::Play(std::string_view aniName, bool isFlip, float speed, bool isRandomFrame,
                                const AnimationPlayer::Callback& callBack, int param) {
    QX_HOOK(AnimationDynamicInst, Play, aniName, isFlip, speed, isRandomFrame, callBack, param);
    // A missing package throws, while a missing clip is only logged and the clip under way goes
    // on.
    if (const std::shared_ptr<AnimationRange> clip = RequirePackage().GetAniRange(aniName))
        m_AniPlayer->Play(clip, isFlip, speed, isRandomFrame, callBack, param);
    else
        Log::Error(fmt::format("{} : Don't exist aniName + {}", _aniPkg->Name(), aniName));
}

bool AnimationDynamicInst::IsHaveAnimByAnimName(std::string_view aniName) {
    QX_HOOK(AnimationDynamicInst, IsHaveAnimByAnimName, aniName);
    return RequirePackage().GetAniRange(aniName) != nullptr;
}

void AnimationDynamicInst::Dispose() {
    QX_HOOK(AnimationDynamicInst, Dispose);
    // The object lasts until the frame ends, so the player is stopped now. Clearing the member in
    // the same step lets a second Dispose find nothing left to do.
    if (const Handle<AnimationPlayer> player = std::exchange(m_AniPlayer, nullptr))
        player->SetEnabled(false);
    spriteRenderer = nullptr;
    Release();
}

QX_CLASS(AnimationDynamicInst, "AnimationDynamicInst") {
    using Self = AnimationDynamicInst;
    c.New<std::string>();
    c.Method<&Self::Create>("Create");
    c.Method<&Self::CreateSync>("CreateSync");
    // Both overloads carry one script name; the casts tell the compiler which of them is meant.
    c.Method<static_cast<void (Self::*)(std::string_view, bool, float, bool)>(&Self::Play)>("Play");
    c.Method<static_cast<void (Self::*)(std::string_view, bool, float, bool, const AnimationPlayer::Callback&, int)>(
        &Self::Play)>("Play");
    c.Method<&Self::IsHaveAnimByAnimName>("IsHaveAnimByAnimName");
    c.Method<&Self::Dispose>("Dispose");
    c.ReadOnlyField<&Self::_aniPkg>("_aniPkg");
    c.ReadOnlyField<&Self::sceneObject>("sceneObject");
    c.ReadOnlyField<&Self::transform>("transform");
    c.ReadOnlyField<&Self::spriteRenderer>("spriteRenderer");
}

} // namespace qx
