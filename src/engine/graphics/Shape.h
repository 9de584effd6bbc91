#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace qx {

/// Shaders see these as a_Position, a_Uv, a_Color, a_Tangent and a_Uv2 to a_Uv5.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color;
    Vector4 tangent;
    Vector2 uv2, uv3, uv4, uv5;
};

/// Triangles, three indices each, seen from both sides.
struct Shape {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds the corners top left, top right, bottom left and bottom right of a rectangle at z = 0.
    void AddQuad(Rect area, Rect uv = {0, 0, 1, 1}) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(0, 0), Vector2(1, 0)})
            vertices.push_back({{area.x + corner.x * area.width, area.y + corner.y * area.height, 0},
                                {uv.x + corner.x * uv.width, uv.y + corner.y * uv.height}});
        for (const std::uint32_t index : {0, 1, 2, 2, 1, 3})
            indices.push_back(first + index);
    }
};

} // namespace qx
