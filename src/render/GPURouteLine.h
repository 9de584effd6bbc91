#pragma once

#include "engine/core/Sole.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/script/LuaRef.h"

namespace qx {

/// One marching route: a quad between two points, drawn with a scrolling material. Points are in the root's space.
class GPURouteLine final : public Object {
public:
    GPURouteLine();

    // These four count for the lines made afterwards. A null root or material is ignored.
    static void SetLineRoot(Transform* root);
    static void SetLineMaterial(Material* lineMaterial);
    static void SetLineSortingLayerName(const std::string& layerName);
    static void SetLineLayer(int layerValue);

    void Show(Vector2 startPosition, Vector2 endPosition, Color color, float lineWidth, float speed);
    void SetLineName(const std::string& name);

    /// Whether the point lies on the line or its edge. None does on a line without length or width.
    bool IsClick(Vector2 point);

    /// Destroys its scene object at once.
    void Dispose();

    int id;
    LuaRef data; ///< Free for the scripts.
    Handle<SceneObject> sceneObject;

private:
    static inline std::uint32_t s_LastId = 0;
    static inline PropertyBlock s_Block;
    static inline Handle<Material> s_Material;
    static inline Handle<Mesh> s_Mesh;
    static inline SoleHandle<Transform> s_LineRoot;
    static inline std::string s_SortingLayerName = "routelines";
    static inline int s_Layer = 0;

    Handle<MeshRenderer> m_MeshRenderer;
    std::array<Vector2, 4> m_Corners; ///< Two at the start, then two at the end, going round.
};

} // namespace qx
