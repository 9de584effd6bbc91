#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderQueue.h"
#include "engine/graphics/Shape.h"
#include "engine/scene/Component.h"

namespace qx {

class Sprite;

enum class MaskInteraction { None = 0, VisibleInside = 1, VisibleOutside = 2 };

/// One shape that a renderer draws.
struct Piece {
    const Shape* shape;
    Handle<Texture> texture; ///< When set, it replaces the material's "_MainTex".
    Color tint;
    Vector3 offset; ///< In the renderer's own space.
    MaskInteraction mask = MaskInteraction::None;
};

/// A component that draws. Renderers are drawn by sorting layer, then by sorting order, then from far to near, then in
/// the order they were made; neighbours in that order that draw with the same things share a draw call.
class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return m_Queue->Name(); }
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    /// It draws once with each.
    const std::vector<Handle<Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<Handle<Material>> materials);
    Material* SharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front().Get(); }
    void SetSharedMaterial(Material* material) { SetSharedMaterials({material}); }

    /// Replaces its materials by copies of its own, unless they are that already. The copies go with the renderer.
    const std::vector<Handle<Material>>& OwnMaterials();
    Material* OwnMaterial();

    /// Values that count before the materials'.
    const PropertyBlock& GetPropertyBlock() const { return m_Block; }
    void SetPropertyBlock(const PropertyBlock& block);

    /// What it shows has changed.
    void Invalidate() {
        if (IsRunning())
            m_Queue->Invalidate();
    }

protected:
    /// Starts with the shared material of that built-in shader, if one is named.
    explicit Renderer(std::string_view shaderName = {}, RenderQueue& queue = RenderQueue::Named("Default"));

    /// Adds what it draws. No game code may run in here.
    virtual void Collect(std::vector<Piece>& pieces) = 0;

    /// Adds the sprite, if it has a picture, as a piece that is otherwise like `piece`.
    static void CollectSprite(const Handle<Sprite>& sprite, Piece piece, std::vector<Piece>& pieces);

    template <class T>
    void Change(T& member, const T& value) {
        if (member != value) {
            member = value;
            Invalidate();
        }
    }

    void OnRelease() override;

    PropertyBlock m_Block;

private:
    friend class DrawList;
    friend class RenderQueue;
    friend struct Description<Renderer>;

    void OnEnable() final { m_Queue->Add(*this); }
    void OnDisable() final { m_Queue->Remove(*this); }
    void OnPlacementChanged() final { Invalidate(); }

    static inline std::uint64_t s_LastSerial = 0;

    RenderQueue* m_Queue;
    std::size_t m_QueueIndex = 0;
    int m_SortingOrder = 0;
    std::uint64_t m_Serial = ++s_LastSerial;
    std::vector<Handle<Material>> m_Materials;
    std::vector<Handle<Material>> m_Copies;
};

} // namespace qx
