#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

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

} // namespace qx
