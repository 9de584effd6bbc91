/*
 * Holds what all renderers share: their place in a sorting layer's queue, their materials and the
 * block whose values go before the materials'. Setters that alter the picture raise the queue's
 * revision, mostly through Invalidate, which does nothing while the renderer is not running.
 * CollectSprite helps subclasses to turn a sprite into a piece for Collect.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Sprite.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {
namespace {

/// What the renderer draws with: the value of its block, else that of its material.
Vector4 GetVector(Renderer& renderer, std::string_view name) {
    const PropertyId id(name);
    if (const PropertyBlock::Entry* entry = renderer.GetPropertyBlock().Find(id))
        return entry->numbers;
    return renderer.SharedMaterial() ? renderer.SharedMaterial()->GetVector(id) : Vector4();
}

} // namespace

Renderer::Renderer(std::string_view shaderName, RenderQueue& queue) : m_Queue(&queue) {
    if (!shaderName.empty())
        m_Materials.emplace_back(Material::BuiltIn(shaderName));
}

void Renderer::OnRelease() {
    Component::OnRelease();
    // Only the clones made by OwnMaterials are destroyed, since shared materials may still serve
    // other renderers.
    for (const Handle<Material>& copy : m_Copies)
        if (copy)
            copy->DestroyNow();
}

void Renderer::SetSortingLayerName(const std::string& name) {
    if (m_Queue == &RenderQueue::Masks()) // A mask holds for every layer.
        return;
    // The removal has to come before m_Queue changes, since m_QueueIndex counts in the old queue.
    // A renderer that is not running only changes its pointer, and OnEnable adds it to the new
    // queue later.
    if (IsRunning())
        m_Queue->Remove(*this);
    m_Queue = &RenderQueue::Named(name);
    if (IsRunning())
        m_Queue->Add(*this);
}

void Renderer::SetSortingOrder(int order) {
    Change(m_SortingOrder, order);
}

void Renderer::SetSharedMaterials(std::vector<Handle<Material>> materials) {
    m_Materials = std::move(materials);
    Invalidate();
}

const std::vector<Handle<Material>>& Renderer::OwnMaterials() {
    // m_Copies tells clones from shared materials, so a second call clones nothing anew. Slots are
    // handled one by one: if two hold the same material, each gets a clone of its own. Empty slots
    // stay empty.
    for (Handle<Material>& material : m_Materials)
        if (material && std::ranges::find(m_Copies, material) == m_Copies.end()) {
            material = m_Copies.emplace_back(material->Clone());
            Invalidate();
        }
    return m_Materials;
}

Material* Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

void Renderer::SetPropertyBlock(const PropertyBlock& block) {
    Change(m_Block, block);
}

void Renderer::CollectSprite(const Handle<Sprite>& sprite, Piece piece, std::vector<Piece>& pieces) {
    if (GraphicsAsset::IsLost(sprite) || !sprite)
        return;
    // Marked as well as the sprite it resolves to, as the two may be different objects.
    sprite->MarkDrawn();
    if (Sprite* resolved = sprite->Resolve()) {
        resolved->MarkDrawn();
        piece.shape = &resolved->GetShape();
        piece.texture = resolved->TextureHandle();
        pieces.push_back(piece);
    }
}

QX_ENUM(MaskInteraction, "Engine.MaskInteraction") {
    e.Publish();
    e.Add("None", MaskInteraction::None);
    e.Add("VisibleInside", MaskInteraction::VisibleInside);
    e.Add("VisibleOutside", MaskInteraction::VisibleOutside);
}

QX_CLASS(Renderer, "Engine.Renderer", Component) {
    c.StoredProperty<&Renderer::SortingLayerName, &Renderer::SetSortingLayerName>("sortingLayerName");
    c.StoredProperty<&Renderer::SortingOrder, &Renderer::SetSortingOrder>("sortingOrder");
    c.Stored<&Renderer::SharedMaterials, &Renderer::SetSharedMaterials>("materials");
    c.Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial");
    // Reading this from a script can clone the materials, whereas "sharedMaterial" leaves them
    // shared.
    c.Property<&Renderer::OwnMaterial, &Renderer::SetSharedMaterial>("material");
    c.Method<&GetVector>("GetVector");
    c.Method("GetFloat", [](Renderer& self, std::string_view name) { return GetVector(self, name).x; });
}

} // namespace qx
