/*
 * Builds troops as quads and gives each the values from which the shader plays its clip, so
 * nothing here runs every frame. Create or CreateSync obtains the counted package, and Build makes
 * the object from its material and from the root, layer and sorting layer that all troops share.
 * Play finds the clip, draws the random values and writes them to the property block or to the
 * troop's own vertices, depending on the mesh that Build chose. It needs the package, so it throws
 * before loading and after Dispose.
 */
#include "render/GPUAnimationInstance.h"

#include "engine/core/Random.h"
#include "engine/graphics/Layers.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

/// Earlier troops get higher sorting orders, counting down from this one and starting over.
constexpr int TOP_ORDER = 65535;
// Applied to all three axes of a new troop; WriteVertices later passes the transform's scale on to
// the shader.
constexpr float SCALE = 2;

} // namespace

void GPUAnimationInstance::SetTroopRoot(Transform* root) {
    QX_HOOK_STATIC(GPUAnimationInstance, SetTroopRoot, root);
    // A null root is ignored, so the one set before stays in use.
    if (root)
        s_TroopRoot = root;
}

void GPUAnimationInstance::SetTroopSortingLayerName(const std::string& layerName) {
    QX_HOOK_STATIC(GPUAnimationInstance, SetTroopSortingLayerName, layerName);
    s_SortingLayerName = layerName;
}

void GPUAnimationInstance::SetTroopLayer(int layerValue) {
    QX_HOOK_STATIC(GPUAnimationInstance, SetTroopLayer, layerValue);
    // The check is made here, once, so Build can use the stored layer as it is.
    s_Layer = Layers::Checked(layerValue);
}

void GPUAnimationInstance::Create() {
    QX_HOOK(GPUAnimationInstance, Create);
    // Unlike a flip-book figure, a troop cannot be built without its package, because Build reads
    // the material from it. Throwing here comes before any scene object is made.
    _aniPkg = GPUAnimationPackage::AddPackage(m_AssetPath);
    if (!_aniPkg)
        throw Error("cannot create a troop of '{}': the package does not load", m_AssetPath);
    Build();
}

void GPUAnimationInstance::CreateSync(const std::function<void()>& callback) {
    QX_HOOK(GPUAnimationInstance, CreateSync, callback);
    BuildWhenLoaded(callback);
}

void GPUAnimationInstance::Build() {
    QX_HOOK(GPUAnimationInstance, Build);
    CreateSceneObject();
    sceneObject->SetLayer(s_Layer);
    transform->SetLocalScale(Vector3(SCALE));
    transform->SetParent(s_TroopRoot.Get());

    meshRenderer = sceneObject->Attach<MeshRenderer>();
    // The material belongs to the package and is shared by its troops, so values of a single troop
    // must not be written to it.
    meshRenderer->SetSharedMaterial(_aniPkg->material.Get());
    // The first troop gets 65534 and the second 65533, down to 1; the 65535th has remainder 0 and
    // gets 65535. The counter is unsigned, so its own overflow is well defined.
    meshRenderer->SetSortingOrder(TOP_ORDER - static_cast<int>(++s_BuiltCount % TOP_ORDER));
    meshRenderer->SetSortingLayerName(s_SortingLayerName);

    // Without instancing the clip values lie in the vertices, so each troop needs a quad of its
    // own. With it, the first troop makes one quad that later troops reuse.
    if (!GPUAnimationPackage::isSupportGPUInst)
        m_OwnMesh = Mesh::MakeQuad();
    else if (!s_SharedMesh)
        s_SharedMesh = Mesh::MakeQuad();
    sceneObject->Attach<MeshFilter>().SetSharedMesh(m_OwnMesh ? m_OwnMesh : s_SharedMesh);
}

void GPUAnimationInstance::Play(std::string_view animationName, bool flip, float speed, bool isRandomFrame) {
    QX_HOOK(GPUAnimationInstance, Play, animationName, flip, speed, isRandomFrame);
    // Throws when there is no package, so after CreateSync wait for the callback before playing.
    const std::shared_ptr<FrameRange> clip = RequirePackage().FindFrameRange(animationName);
    if (!clip)
        return;
    // Initialised in order, so the random values are drawn in that order, the first frame last.
    const ClipValues values = {
        .driftSeed = Random::Range(0.01f, 1.2f),
        .driftSpeed = Random::Range(0.01f, 0.03f),
        .driftRange = Random::Range(-0.05f, 0.05f),
        .firstFrame = static_cast<float>(isRandomFrame ? Random::Range(0, clip->count) : 0),
        .loopFrom = static_cast<float>(clip->fromIndex),
        .loopCount = static_cast<float>(clip->count),
        .speed = speed,
        .flip = flip ? 1.f : 0.f,
    };
    // A quad of its own means that Build found no instancing support, so the values go where that
    // shader reads them.
    if (m_OwnMesh && transform)
        WriteVertices(values);
    else if (meshRenderer)
        WriteBlock(values);
}

void GPUAnimationInstance::WriteBlock(const ClipValues& values) {
    QX_HOOK(GPUAnimationInstance, WriteBlock, values);
    // Static, so the property ids are made only on the first call. A value added to ClipValues
    // needs a row here and a place in WriteVertices, or one of the two shaders will not get it.
    static const std::pair<PropertyId, float ClipValues::*> PROPERTIES[] = {
        {PropertyId("_RandomMoveSeed"), &ClipValues::driftSeed},
        {PropertyId("_RandomMoveSpeed"), &ClipValues::driftSpeed},
        {PropertyId("_RandomMoveRange"), &ClipValues::driftRange},
        {PropertyId("_StartJitterFrame"), &ClipValues::firstFrame},
        {PropertyId("_LoopFrom"), &ClipValues::loopFrom},
        {PropertyId("_LoopCount"), &ClipValues::loopCount},
        {PropertyId("_Speed"), &ClipValues::speed},
        {PropertyId("_Flip"), &ClipValues::flip},
    };
    // One block is reused for all troops, so it is emptied before the values of this one go in.
    s_Block.Clear();
    for (const auto& [id, field] : PROPERTIES)
        s_Block.SetFloat(id, values.*field);
    meshRenderer->SetPropertyBlock(s_Block);
}

void GPUAnimationInstance::WriteVertices(const ClipValues& values) {
    QX_HOOK(GPUAnimationInstance, WriteVertices, values);
    // Every corner gets the same eight values, so they stay constant across the quad; only the
    // position copied to uv4 differs from corner to corner.
    for (Vertex& vertex : m_OwnMesh->EditVertices()) {
        vertex.tangent = {values.driftSeed, values.driftSpeed, values.driftRange, values.firstFrame};
        vertex.uv2 = {values.loopFrom, values.loopCount};
        vertex.uv3 = {values.speed, values.flip};
        vertex.uv4 = vertex.position;
        // The scale is read now, so a later change to the transform reaches this channel only with
        // the next Play.
        vertex.uv5 = transform->LocalScale();
    }
}

void GPUAnimationInstance::SetParent(Transform* parent) {
    QX_HOOK(GPUAnimationInstance, SetParent, parent);
    // Before Build and after Dispose there is no transform, and the call is dropped, not
    // remembered. The two setters below treat a missing renderer the same way.
    if (transform)
        transform->SetParent(parent);
}

void GPUAnimationInstance::SetSortingLayerName(const std::string& sortingLayerName) {
    QX_HOOK(GPUAnimationInstance, SetSortingLayerName, sortingLayerName);
    // The name is compared first so that an unchanged one does not touch the renderer.
    if (meshRenderer && meshRenderer->SortingLayerName() != sortingLayerName)
        meshRenderer->SetSortingLayerName(sortingLayerName);
}

void GPUAnimationInstance::SetSortingOrder(int sortingOrder) {
    QX_HOOK(GPUAnimationInstance, SetSortingOrder, sortingOrder);
    if (meshRenderer)
        meshRenderer->SetSortingOrder(sortingOrder);
}

void GPUAnimationInstance::Dispose() {
    QX_HOOK(GPUAnimationInstance, Dispose);
    // Only the troop's own quad is destroyed, as other troops may still use the shared one.
    // Release then disables the renderer in the same call, before it could draw without its mesh.
    // A second Dispose finds the member already null.
    if (const Handle<Mesh> mesh = std::exchange(m_OwnMesh, nullptr))
        mesh->Destroy();
    meshRenderer = nullptr;
    Release();
}

QX_CLASS(GPUAnimationInstance, "GPUAnimationInstance") {
    using Self = GPUAnimationInstance;
    c.New<std::string>();
    c.Static<&Self::SetTroopRoot>("SetTroopRoot");
    c.Static<&Self::SetTroopSortingLayerName>("SetTroopSortingLayerName");
    c.Static<&Self::SetTroopLayer>("SetTroopLayer");
    c.Method<&Self::Create>("Create");
    c.Method<&Self::CreateSync>("CreateSync");
    c.Method<&Self::Play>("Play");
    c.Method<&Self::SetParent>("SetParent");
    c.Method<&Self::SetSortingLayerName>("SetSortingLayerName");
    c.Method<&Self::SetSortingOrder>("SetSortingOrder");
    c.Method<&Self::Dispose>("Dispose");
    // Goes through the getter, as the path itself is a protected member of the base class.
    c.Property<&Self::AssetPath>("_assetPath");
    c.ReadOnlyField<&Self::sceneObject>("sceneObject");
    c.ReadOnlyField<&Self::transform>("transform");
    c.ReadOnlyField<&Self::meshRenderer>("meshRenderer");
}

} // namespace qx
