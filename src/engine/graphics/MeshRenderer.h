#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace qx {

/// Holds the mesh that its object's MeshRenderer draws.
class MeshFilter final : public Component {
public:
    Handle<Mesh> SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Handle<Mesh> mesh);

private:
    void OnDestroy() override { SetSharedMesh(nullptr); }

    Handle<Mesh> m_Mesh;
};

/// Has no material at first. Nothing here is lit or casts shadows.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer();

private:
    void Collect(std::vector<Piece>& pieces) override;
};

} // namespace qx
