#pragma once

#include "engine/scene/SceneObject.h"

namespace qx {

class Material;

class SceneObjectExtension {
public:
    static Component& GetOrAddComponent(SceneObject& go, const Type& type);

    /// Both skip a null object.
    static void SetLayerRec(SceneObject* go, int layer);
    static void ActiveSelfObject(SceneObject* go, bool active);

    /// Null without a renderer. The first gives the renderer a copy of its own.
    static Material* GetMaterial(SceneObject& go);
    static Material* GetSharedMaterial(SceneObject& go);

    /// The materials of the renderers on the object and its active descendants, depth first.
    static std::vector<Handle<Material>> GetAllMaterials(SceneObject& go);
    static std::vector<Handle<Material>> GetAllSharedMaterials(SceneObject& go);
};

} // namespace qx
