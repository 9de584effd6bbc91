#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

namespace qx {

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

QX_CLASS(MeshRenderer, "Engine.MeshRenderer", Renderer) {
    c.Publish();
}

} // namespace qx
