/*
 * Turns the renderers of a queue into batches, so that neighbours that agree share one draw call.
 * Build sorts the renderers, collects their pieces, and gathers shapes and instance values in
 * arrays that are uploaded once; Draw replays the batches until the queue's revision or the view's
 * direction changes. Batches refer to the arrays by offsets, so these may only grow while a list
 * is built. Merging looks at the last batch alone, which keeps the sorted order.
 */
#include "engine/graphics/DrawList.h"

#include "engine/core/Console.h"
#include "engine/graphics/View.h"
#include "engine/scene/Transform.h"

#include "engine/graphics/GlCalls.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

bool CanDrawWith(const Handle<Material>& material) {
    if (GraphicsAsset::IsLost(material) || !material)
        return false;
    material->MarkDrawn();
    const Handle<Shader> shader = material->GetShader();
    if (GraphicsAsset::IsLost(shader) || !shader)
        return false;
    shader->MarkDrawn();
    return shader->IsSupported();
}

/// Whether the two blocks give the shader the same uniforms.
bool AgreeOnUniforms(const PropertyBlock& a, const PropertyBlock& b, const ShaderSource& source) {
    return std::ranges::all_of(source.properties, [&](const ShaderSource::Property& property) {
        if (property.instanceOffset >= 0)
            return true;
        const PropertyBlock::Entry *first = a.Find(property.id), *second = b.Find(property.id);
        // With an entry in just one block, the other pointer is null and the two differ. With none
        // in either they agree, as both fall back to the material, which CanExtendLast has found
        // to be the same.
        return first && second ? *first == *second : first == second;
    });
}

/// Masks write 1 into the stencil buffer and no colour; the masked test for it.
void SetMasking(bool isMask, MaskInteraction interaction) {
    (isMask || interaction != MaskInteraction::None ? glEnable : glDisable)(GL_STENCIL_TEST);
    // Where a mask has written 1, GL_EQUAL passes and GL_NOTEQUAL fails; where 0 is left it is the
    // other way round.
    glStencilFunc(isMask ? GL_ALWAYS : interaction == MaskInteraction::VisibleInside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, isMask ? GL_REPLACE : GL_KEEP);
    glColorMask(!isMask, !isMask, !isMask, !isMask);
}

} // namespace

void DrawList::Draw(const RenderQueue& queue, const View& view, const Matrix& viewProjection) {
    if (m_Revision != queue.Revision() || m_Forward != view.Forward())
        Build(queue, view);
    for (const Batch& batch : m_Batches) {
        SetMasking(&queue == &RenderQueue::Masks(), batch.mask);
        for (std::size_t pass = 0; pass < batch.call.material->GetShader()->Source().passes.size(); ++pass)
            batch.call.Run(m_Geometry, viewProjection, pass);
    }
    // Leaves colour writing on and the stencil test off for whatever draws or clears next.
    SetMasking(false, MaskInteraction::None);
}

void DrawList::Build(const RenderQueue& queue, const View& view) {
    ++s_BuildCount;
    m_Revision = queue.Revision();
    m_Forward = view.Forward();
    m_Batches.clear();
    m_Shape.vertices.clear();
    m_Shape.indices.clear();
    m_Instances.clear();

    Sort(queue, view);
    for (const Sorted& entry : m_Sorted) {
        m_Pieces.clear();
        Console::Guard([&] { entry.renderer->Collect(m_Pieces); });
        for (const Handle<Material>& material : entry.renderer->SharedMaterials())
            if (!m_Pieces.empty() && CanDrawWith(material))
                for (const Piece& piece : m_Pieces)
                    Add(*entry.renderer, piece, *material);
    }
    if (!m_Batches.empty())
        m_Geometry.Upload(m_Shape, m_Instances);
}

void DrawList::Sort(const RenderQueue& queue, const View& view) {
    m_Sorted.clear();
    for (Renderer* renderer : queue.Renderers())
        if (view.Shows(*renderer)) {
            // Measured along the view's axis, so that moving the view changes no order.
            const float nearness = -glm::dot(renderer->GetTransform().Position(), m_Forward);
            // A NaN compares false with everything, which would break the strict order that
            // sorting requires, so it counts as 0.
            m_Sorted.push_back(
                {renderer->m_SortingOrder, std::isnan(nearness) ? 0 : nearness, renderer->m_Serial, renderer});
        }
    // Along a forward of (0, 0, 1), z = 10 gives -10 and z = 2 gives -2, so the farther one is
    // drawn first. The serial settles ties, as std::ranges::sort does not keep equal entries in
    // place.
    std::ranges::sort(m_Sorted, [](const Sorted& a, const Sorted& b) {
        return std::tie(a.order, a.nearness, a.serial) < std::tie(b.order, b.nearness, b.serial);
    });
}

bool DrawList::CanExtendLast(const Renderer& renderer, const Piece& piece, const Material& material) const {
    if (m_Batches.empty())
        return false;
    const Batch& last = m_Batches.back();
    const ShaderSource& source = material.GetShader()->Source();
    // Without instance values, shapes and tints may differ, as AppendShape writes both into the
    // vertices. With them the batch holds a single copy of the shape in its first tint, so both
    // must match.
    return last.call.material.GetId() == material.GetId() && last.call.texture.GetId() == piece.texture.GetId() &&
           last.mask == piece.mask && AgreeOnUniforms(*last.call.block, renderer.GetPropertyBlock(), source) &&
           (source.instanceFloats == 0 ||
            (material.IsInstancing() && last.shape == piece.shape && last.tint == piece.tint));
}

void DrawList::Add(const Renderer& renderer, const Piece& piece, Material& material) {
    const bool extends = CanExtendLast(renderer, piece, material);
    // The offsets mark where the batch's indices and instance values will start; indexCount is 0
    // until AppendShape adds to it.
    if (!extends)
        m_Batches.push_back(
            {{material, piece.texture, &renderer.GetPropertyBlock(), m_Shape.indices.size(), 0, m_Instances.size()},
             piece.mask,
             piece.tint,
             piece.shape});

    Matrix placement = renderer.GetTransform().LocalToWorld();
    // Moves the origin to the piece's offset, turned and scaled with the object, and leaves the
    // axes alone.
    placement[3] = placement * Vector4(piece.offset, 1);
    if (material.GetShader()->Source().instanceFloats == 0)
        return AppendShape(piece, placement);
    // An instanced shape is stored once and untransformed, since the placement goes into its
    // instance values.
    if (extends)
        ++m_Batches.back().call.instanceCount;
    else
        AppendShape(piece, Matrix(1));
    AppendInstance(renderer, material, placement);
}

void DrawList::AppendShape(const Piece& piece, const Matrix& placement) {
    // A shape's indices count from its own first vertex; with 4 vertices already there, 0, 1, 2
    // become 4, 5, 6.
    const auto first = static_cast<std::uint32_t>(m_Shape.vertices.size());
    for (const Vertex& original : piece.shape->vertices) {
        Vertex& vertex = m_Shape.vertices.emplace_back(original);
        vertex.position = placement * Vector4(original.position, 1);
        const Color &own = original.color, &tint = piece.tint;
        vertex.color = {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
    }
    for (const std::uint32_t index : piece.shape->indices)
        m_Shape.indices.push_back(first + index);
    m_Batches.back().call.indexCount += piece.shape->indices.size();
}

void DrawList::AppendInstance(const Renderer& renderer, const Material& material, const Matrix& placement) {
    const ShaderSource& source = material.GetShader()->Source();
    m_Instances.resize(m_Instances.size() + source.instanceFloats);
    const std::span<float> values = std::span(m_Instances).last(source.instanceFloats);
    // glm stores columns, so this writes rows: values 0 to 3 are the first row, with the x
    // position in values[3].
    for (int i = 0; i < ShaderSource::MATRIX_VECTORS * 4; ++i)
        values[i] = placement[i % 4][i / 4];
    for (const ShaderSource::Property& property : source.properties)
        if (property.instanceOffset >= 0) {
            const PropertyBlock::Entry* entry = renderer.GetPropertyBlock().Find(property.id);
            const Vector4 numbers = entry ? entry->numbers : material.GetVector(property.id);
            for (int i = 0; i < property.width; ++i)
                values[property.instanceOffset + i] = numbers[i];
        }
}

} // namespace qx
