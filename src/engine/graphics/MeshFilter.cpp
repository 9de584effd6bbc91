/*
 * Swaps the mesh that a MeshRenderer on the same object draws, and invalidates that renderer.
 */
#include "engine/graphics/MeshFilter.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

namespace qx {

void MeshFilter::SetSharedMesh(Handle<Mesh> mesh) {
    m_Mesh = mesh;
    // OnDestroy comes through here too, so the renderer also learns of a mesh that goes away.
    if (auto* renderer = GetSceneObject().GetComponent<MeshRenderer>())
        renderer->Invalidate();
}

QX_CLASS(MeshFilter, "Engine.MeshFilter", Component) {
    c.StoredProperty<&MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh>("mesh");
}

} // namespace qx
