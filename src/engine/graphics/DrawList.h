#pragma once

#include "engine/graphics/DrawCall.h"
#include "engine/graphics/Renderer.h"

namespace qx {

class View;

/// What one view shows of one render queue, sorted, merged and uploaded. It is made anew only when the queue has
/// changed or the view has turned, and then reuses its memory.
///
/// A shader with per-instance properties gets each shape once, and a matrix and those values for every renderer. Any
/// other gets all the vertices, moved into the world.
class DrawList {
public:
    void Draw(const RenderQueue& queue, const View& view, const Matrix& viewProjection);
    void Invalidate() { m_Revision = 0; }

    /// How often any list has been made anew.
    static inline int s_BuildCount = 0;

private:
    struct Sorted {
        int order;
        float nearness;
        std::uint64_t serial;
        Renderer* renderer;
    };

    struct Batch {
        DrawCall call;
        MaskInteraction mask;
        Color tint;
        const Shape* shape; ///< The first one; only compared, and only while the list is made.
    };

    void Build(const RenderQueue& queue, const View& view);
    void Sort(const RenderQueue& queue, const View& view);
    void Add(const Renderer& renderer, const Piece& piece, Material& material);
    bool CanExtendLast(const Renderer& renderer, const Piece& piece, const Material& material) const;
    void AppendShape(const Piece& piece, const Matrix& placement);
    void AppendInstance(const Renderer& renderer, const Material& material, const Matrix& placement);

    std::uint64_t m_Revision = 0;
    Vector3 m_Forward;
    std::vector<Batch> m_Batches;
    GeometryBuffer m_Geometry;

    std::vector<Sorted> m_Sorted;
    std::vector<Piece> m_Pieces;
    Shape m_Shape;
    std::vector<float> m_Instances;
};

} // namespace qx
