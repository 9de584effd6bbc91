#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

#include <map>

namespace qx {

/// One clip of a flip-book.
class AnimationRange final : public Object {
public:
    AnimationRange() = default;
    AnimationRange(std::string name, std::vector<Handle<Sprite>> sprites)
        : aniName(std::move(name)), spriteList(std::move(sprites)) {}

    std::string aniName;
    std::vector<Handle<Sprite>> spriteList;
};

/// A flip-book: the component of an object template that holds its clips. Each add is matched by one RemovePackage.
class AnimationDynamicPkg final : public Component {
public:
    static AnimationDynamicPkg* AddPackage(const std::string& assetPath);

    /// Calls back once the package has loaded, and never if it does not.
    static void AddPackageSync(const std::string& assetPath, const std::function<void(AnimationDynamicPkg*)>& callback);
    static void RemovePackage(const std::string& abPath);
    static void RemoveAllPackage();

    /// Null when there is no such clip.
    std::shared_ptr<AnimationRange> GetAniRange(std::string_view aniName);

    /// Indexes the clips.
    void _Init();

    Handle<Texture> mainTex, subTex;
    std::vector<std::shared_ptr<AnimationRange>> aniRangeList;

private:
    std::map<std::string, std::shared_ptr<AnimationRange>, std::less<>> m_AniRangeDic;
};

} // namespace qx
