/*
 * Offers shortcuts for the components, layers, activity and materials of scene objects. Single
 * lookups concern the object itself, while the material lists and the layer change go down its
 * tree. The two list functions share Gather and differ only in the Renderer method that they hand
 * to it.
 */
#include "framework/extension/SceneObjectExtension.h"

#include "engine/graphics/Renderer.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {
namespace {

std::vector<Handle<Material>> Gather(const SceneObject& root, auto materialsOf) {
    std::vector<Handle<Material>> materials;
    // The lists are joined without removing duplicates, so a material that two renderers share
    // appears twice.
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>())
        std::ranges::copy(std::invoke(materialsOf, renderer), std::back_inserter(materials));
    return materials;
}

} // namespace

Component& SceneObjectExtension::GetOrAddComponent(SceneObject& go, const Type& type) {
    QX_HOOK_STATIC(SceneObjectExtension, GetOrAddComponent, go, type);
    Component* component = go.GetComponent(type);
    // Attaches only when the lookup finds nothing, so an existing component is reused.
    return component ? *component : go.Attach(type);
}

void SceneObjectExtension::SetLayerRec(SceneObject* go, int layer) {
    QX_HOOK_STATIC(SceneObjectExtension, SetLayerRec, go, layer);
    if (!go)
        return;
    go->SetLayer(layer);
    // Each child goes through this function again, so the layer reaches every depth. The null test
    // matters only for the outermost call, since the recursion passes addresses of references.
    for (int i = 0; i < go->GetTransform().ChildCount(); ++i)
        SetLayerRec(&go->GetTransform().Child(i).GetSceneObject(), layer);
}

void SceneObjectExtension::ActiveSelfObject(SceneObject* go, bool active) {
    QX_HOOK_STATIC(SceneObjectExtension, ActiveSelfObject, go, active);
    // Compares the object's own flag, and skips SetActive when it already has the wanted value.
    if (go && go->IsActiveSelf() != active)
        go->SetActive(active);
}

Material* SceneObjectExtension::GetMaterial(SceneObject& go) {
    QX_HOOK_STATIC(SceneObjectExtension, GetMaterial, go);
    auto* renderer = go.GetComponent<Renderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

Material* SceneObjectExtension::GetSharedMaterial(SceneObject& go) {
    QX_HOOK_STATIC(SceneObjectExtension, GetSharedMaterial, go);
    const auto* renderer = go.GetComponent<Renderer>();
    return renderer ? renderer->SharedMaterial() : nullptr;
}

std::vector<Handle<Material>> SceneObjectExtension::GetAllMaterials(SceneObject& go) {
    QX_HOOK_STATIC(SceneObjectExtension, GetAllMaterials, go);
    return Gather(go, &Renderer::OwnMaterials);
}

std::vector<Handle<Material>> SceneObjectExtension::GetAllSharedMaterials(SceneObject& go) {
    QX_HOOK_STATIC(SceneObjectExtension, GetAllSharedMaterials, go);
    return Gather(go, &Renderer::SharedMaterials);
}

QX_CLASS(SceneObjectExtension, "SceneObjectExtension") {}

} // namespace qx
