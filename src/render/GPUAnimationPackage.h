#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

#include <map>

namespace qx {

/// One clip of a troop: frames of the package's frame table.
class FrameRange final : public Object {
public:
    std::string clipName;
    int fromIndex = 0;
    int count = 0;
};

/// One troop look: the component of an object template that holds its sheets and clips. Init comes before the first
/// add, and each add is matched by one RemovePackage.
class GPUAnimationPackage final : public Component {
public:
    /// Chooses the shader of all troops: the instancing one where the driver takes it, else the batching one.
    static void Init();

    static GPUAnimationPackage* AddPackage(const std::string& assetPath);

    /// Calls back once the package has loaded, and never if it does not.
    static void AddPackageSync(const std::string& assetPath, const std::function<void(GPUAnimationPackage*)>& callback);
    static void RemovePackage(const std::string& assetPath);
    static void RemoveAllPackage();

    /// Builds the material unless there is one, and indexes the clips.
    void RunTimeInit();

    /// Null when there is no such clip.
    std::shared_ptr<FrameRange> FindFrameRange(std::string_view clipName);

    static inline bool isSupportGPUInst = false;

    Handle<Texture> mainTex, alphaTex;
    Handle<Texture> uvTex; ///< The frame table: see docs/content.md.
    Vector2 spriteSize{256};
    std::vector<std::shared_ptr<FrameRange>> frameRanges;
    Handle<Material> material;

private:
    void OnRelease() override;

    static inline Handle<Shader> s_Shader;

    std::map<std::string, std::shared_ptr<FrameRange>, std::less<>> m_FrameRangeMap;
};

} // namespace qx
