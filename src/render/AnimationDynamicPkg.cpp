/*
 * Keeps flip-book packages in one registry, addressed by asset path, and finds their clips by
 * name. The static functions hand their work to that registry, and AnimatedFigure calls them in
 * pairs, one removal for each package it received. GetAniRange reads only the index that _Init
 * makes from aniRangeList, so a clip put in the list later is not found until _Init runs again.
 */
#include "render/AnimationDynamicPkg.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "render/PackageRegistry.h"

namespace qx {
namespace {

// One registry serves all flip-books; _Init is handed to it as the member function that prepares a
// package.
PackageRegistry<AnimationDynamicPkg, &AnimationDynamicPkg::_Init> s_Packages;

} // namespace

AnimationDynamicPkg* AnimationDynamicPkg::AddPackage(const std::string& assetPath) {
    QX_HOOK_STATIC(AnimationDynamicPkg, AddPackage, assetPath);
    return s_Packages.Add(assetPath);
}

void AnimationDynamicPkg::AddPackageSync(const std::string& assetPath,
                                         const std::function<void(AnimationDynamicPkg*)>& callback) {
    QX_HOOK_STATIC(AnimationDynamicPkg, AddPackageSync, assetPath, callback);
    s_Packages.AddWhenLoaded(assetPath, callback);
}

void AnimationDynamicPkg::RemovePackage(const std::string& abPath) {
    QX_HOOK_STATIC(AnimationDynamicPkg, RemovePackage, abPath);
    // The path is the key, so it should be the one that the package was added with.
    s_Packages.Remove(abPath);
}

void AnimationDynamicPkg::RemoveAllPackage() {
    QX_HOOK_STATIC(AnimationDynamicPkg, RemoveAllPackage);
    s_Packages.RemoveAll();
}

void AnimationDynamicPkg::_Init() {
    QX_HOOK(AnimationDynamicPkg, _Init);
    // Clip names must be unique within a package. The index shares its clips with the list, so a
    // change to a clip's sprites shows through both, but a renamed clip stays under its old key.
    m_AniRangeDic =
        IndexClips(aniRangeList, &AnimationRange::aniName, FixedText("_aniRangeDic error, key repeat, key = "));
}

std::shared_ptr<AnimationRange> AnimationDynamicPkg::GetAniRange(std::string_view aniName) {
    QX_HOOK(AnimationDynamicPkg, GetAniRange, aniName);
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    const auto clip = m_AniRangeDic.find(aniName);
    // The caller shares ownership, so a player can hold on to the clip object after the index has
    // let go of it.
    return clip != m_AniRangeDic.end() ? clip->second : nullptr;
}

QX_CLASS(AnimationRange, "AnimationRange") {
    c.New<>();
    c.New<std::string, std::vector<Handle<Sprite>>>();
    c.StoredField<&AnimationRange::aniName>("aniName");
    c.StoredField<&AnimationRange::spriteList>("spriteList");
}

QX_CLASS(AnimationDynamicPkg, "AnimationDynamicPkg", Component) {
    c.Static<&AnimationDynamicPkg::AddPackage>("AddPackage");
    c.Static<&AnimationDynamicPkg::AddPackageSync>("AddPackageSync");
    c.Static<&AnimationDynamicPkg::RemovePackage>("RemovePackage");
    c.Static<&AnimationDynamicPkg::RemoveAllPackage>("RemoveAllPackage");
    c.Method<&AnimationDynamicPkg::GetAniRange>("GetAniRange");
    c.Stored<&AnimationDynamicPkg::mainTex>("mainTex");
    c.Stored<&AnimationDynamicPkg::subTex>("subTex");
    c.StoredField<&AnimationDynamicPkg::aniRangeList>("aniRangeList");
}

} // namespace qx
