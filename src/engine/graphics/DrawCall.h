#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Shape.h"

#include <span>

namespace qx {

/// Vertices, indices and per-instance values in the driver's memory.
class GeometryBuffer {
public:
    GeometryBuffer() = default;
    GeometryBuffer(const GeometryBuffer&) = delete;
    GeometryBuffer& operator=(const GeometryBuffer&) = delete;
    ~GeometryBuffer();

    void Upload(const Shape& shape, std::span<const float> instances = {});

    /// With `floatsEach` per-instance values from that offset on.
    void Bind(std::size_t instanceOffset, int floatsEach) const;

private:
    void Create();

    unsigned m_Layout = 0;
    unsigned m_Buffers[3] = {};
};

/// Some triangles of a GeometryBuffer, and what they are drawn with.
struct DrawCall {
    Handle<Material> material;
    Handle<Texture> texture; ///< When set, it replaces the material's "_MainTex".
    const PropertyBlock* block = nullptr;
    std::size_t firstIndex = 0, indexCount = 0;
    std::size_t instanceOffset = 0;
    int instanceCount = 1;

    /// Draws with that pass of the material's shader, which must be supported. With a destroyed texture it draws
    /// nothing.
    void Run(const GeometryBuffer& geometry, const Matrix& viewProjection, std::size_t pass) const;

    static inline int s_Count = 0; ///< Since the last frame ended.

private:
    bool SetProperties(const Shader& shader, std::size_t pass) const;
};

} // namespace qx
