#pragma once

#include "engine/graphics/GraphicsAsset.h"
#include "engine/graphics/Shape.h"

#include <span>

namespace qx {

class Mesh final : public GraphicsAsset {
public:
    /// Throws unless the indices make whole triangles of the vertices.
    explicit Mesh(Shape shape);

    /// Whether the indices make whole triangles of that many vertices.
    static bool MakesTriangles(std::span<const std::uint32_t> indices, std::size_t vertexCount);

    /// A new square of side 1 around the origin.
    static Mesh& MakeQuad();

    const Shape& GetShape() const { return m_Shape; }

    /// To be changed before the next frame is drawn.
    std::span<Vertex> EditVertices() {
        Changed();
        return m_Shape.vertices;
    }

private:
    Shape m_Shape;
};

} // namespace qx
