/*
 * Picks one shader for all troops and gives each loaded package a material and an index of its
 * clips. Init stores the shader in a static. The add calls go to a registry that loads the
 * template, finds the component on it and calls RunTimeInit before handing it out. A material
 * takes its shader when it is built and keeps it, so Init has to run before the first add.
 */
#include "render/GPUAnimationPackage.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "render/PackageRegistry.h"
#include "resources/PathUtility.h"

namespace qx {
namespace {

// RunTimeInit is the registry's prepare step: it runs on each load that brings a package, and not
// on an add that merely raises the count.
PackageRegistry<GPUAnimationPackage, &GPUAnimationPackage::RunTimeInit> s_Packages;

/// Loads the shader for good. Null, with nothing kept, when it is not there or is not as wanted.
Shader* KeepShader(const std::string& name, bool mustBeSupported) {
    IResManager& resources = ManagerFacade::ResManager();
    const std::string path = PathUtility::GetShaderAssetPath(name);
    auto* shader = resources.LoadAsset<Shader>(path);
    if (!shader || (mustBeSupported && !shader->IsSupported())) {
        // The load is given back on this way out too, so a rejected shader does not stay held.
        resources.UnloadAsset(path);
        return nullptr;
    }
    resources.AddAssetDontUnload(path);
    Console::Info("GPU Shader is qx/{}", name);
    return shader;
}

} // namespace

void GPUAnimationPackage::Init() {
    QX_HOOK_STATIC(GPUAnimationPackage, Init);
    s_Shader = KeepShader("qx_gpuanimation2d_uvtexture", true);
    isSupportGPUInst = static_cast<bool>(s_Shader);
    // The fallback is taken whether or not the driver supports it. The flag above stays false for
    // it, so materials are then built without instancing.
    if (!s_Shader)
        s_Shader = KeepShader("qx_gpuanimation2d_dynamicbatch", false);
    if (!s_Shader)
        Console::Error(FixedText("GPU shader not found."));
}

void GPUAnimationPackage::RunTimeInit() {
    QX_HOOK(GPUAnimationPackage, RunTimeInit);
    // A repeated call keeps the material with its first shader and textures, but still indexes the
    // clips again below.
    if (!material) {
        if (!s_Shader)
            Console::Error("The troops of '{}' cannot be drawn: GPUAnimationPackage.Init has found no shader yet.",
                           Name());
        material = Make<Material>(s_Shader.Get());
        material->SetName(Name());
        material->SetInstancing(isSupportGPUInst);
        material->SetTexture(PropertyId::MainTexture(), mainTex.Get());
        material->SetTexture(PropertyId("_AlphaTex"), alphaTex.Get());
        material->SetTexture(PropertyId("_UVListTex"), uvTex.Get());
    }
    // Built anew on each call, so a clip put into frameRanges later is not found until RunTimeInit
    // runs again.
    m_FrameRangeMap =
        IndexClips(frameRanges, &FrameRange::clipName, FixedText("frameRangeMap error, key repeat, key = "));
}

void GPUAnimationPackage::OnRelease() {
    QX_HOOK_OVERRIDE(GPUAnimationPackage, Component, OnRelease);
    Component::OnRelease();
    // The material was made by this package and goes with it. The textures and the shared shader
    // are left alone.
    if (material)
        material->DestroyNow();
}

std::shared_ptr<FrameRange> GPUAnimationPackage::FindFrameRange(std::string_view clipName) {
    QX_HOOK(GPUAnimationPackage, FindFrameRange, clipName);
    // The map compares with std::less<>, which lets a string_view be looked up without building a
    // string.
    const auto clip = m_FrameRangeMap.find(clipName);
    return clip != m_FrameRangeMap.end() ? clip->second : nullptr;
}

GPUAnimationPackage* GPUAnimationPackage::AddPackage(const std::string& assetPath) {
    QX_HOOK_STATIC(GPUAnimationPackage, AddPackage, assetPath);
    return s_Packages.Add(assetPath);
}

void GPUAnimationPackage::AddPackageSync(const std::string& assetPath,
                                         const std::function<void(GPUAnimationPackage*)>& callback) {
    QX_HOOK_STATIC(GPUAnimationPackage, AddPackageSync, assetPath, callback);
    // For a path that is registered already the callback runs before this returns, otherwise when
    // the load ends. Callers must be ready for both.
    s_Packages.AddWhenLoaded(assetPath, callback);
}

void GPUAnimationPackage::RemovePackage(const std::string& assetPath) {
    QX_HOOK_STATIC(GPUAnimationPackage, RemovePackage, assetPath);
    // Two adds and one removal leave a count of 1 and the package loaded; the second removal
    // unloads it. An unknown path is ignored.
    s_Packages.Remove(assetPath);
}

void GPUAnimationPackage::RemoveAllPackage() {
    QX_HOOK_STATIC(GPUAnimationPackage, RemoveAllPackage);
    // Gives back each path once, whatever its count. A RemovePackage that follows finds no entry
    // and does nothing, unless the path was added again.
    s_Packages.RemoveAll();
}

QX_CLASS(FrameRange, "FrameRange") {
    c.StoredField<&FrameRange::clipName>("clipName");
    c.StoredField<&FrameRange::fromIndex>("fromIndex");
    c.StoredField<&FrameRange::count>("count");
}

QX_CLASS(GPUAnimationPackage, "GPUAnimationPackage", Component) {
    using Self = GPUAnimationPackage;
    c.Static<&Self::Init>("Init");
    c.Static<&Self::AddPackage>("AddPackage");
    c.Static<&Self::AddPackageSync>("AddPackageSync");
    c.Static<&Self::RemovePackage>("RemovePackage");
    c.Static<&Self::RemoveAllPackage>("RemoveAllPackage");
    c.Method<&Self::RunTimeInit>("RunTimeInit");
    c.Method<&Self::FindFrameRange>("FindFrameRange");
    c.ReadOnlyField<&Self::isSupportGPUInst>("isSupportGPUInst");
    c.ReadOnlyField<&Self::material>("material");
    c.StoredField<&Self::mainTex>("mainTex");
    c.StoredField<&Self::alphaTex>("alphaTex");
    c.StoredField<&Self::uvTex>("uvTex");
    c.StoredField<&Self::spriteSize>("spriteSize");
    c.StoredField<&Self::frameRanges>("frameRanges");
}

} // namespace qx
