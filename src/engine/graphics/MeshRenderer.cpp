#include "engine/graphics/MeshRenderer.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

namespace qx {

void MeshFilter::SetSharedMesh(Handle<Mesh> mesh) {
    m_Mesh = mesh;
    if (auto* renderer = GetSceneObject().GetComponent<MeshRenderer>())
        renderer->Invalidate();
}

MeshRenderer::MeshRenderer() {
    m_Block.Reserve(8); // So that setting a block of the usual size never allocates.
}

void MeshRenderer::Collect(std::vector<Piece>& pieces) {
    const auto* filter = GetSceneObject().GetComponent<MeshFilter>();
    const Handle<Mesh> mesh = filter ? filter->SharedMesh() : nullptr;
    if (!GraphicsAsset::IsLost(mesh) && mesh) {
        mesh->MarkDrawn();
        pieces.push_back({&mesh->GetShape()});
    }
}

QX_CLASS(MeshFilter, "Engine.MeshFilter", Component) {
    c.StoredProperty<&MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh>("mesh");
}

QX_CLASS(MeshRenderer, "Engine.MeshRenderer", Renderer) {
    c.Publish();
}

} // namespace qx
