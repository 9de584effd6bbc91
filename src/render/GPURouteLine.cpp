/*
 * Draws a route as one shared quad that is scaled, moved and turned to span two points. The
 * constructor reads the static settings once and builds a scene object with a renderer from them.
 * Show then places the quad, hands the renderer what differs from line to line in a property
 * block, and stores the corners that IsClick tests. IsClick therefore has a meaning only after
 * Show.
 */
#include "render/GPURouteLine.h"

#include "engine/core/Console.h"
#include "engine/graphics/Layers.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <limits>

namespace qx {
namespace {

// Held in 64 bits so that the product with an id cannot overflow before it is capped.
constexpr std::int64_t ORDER_STEP = 65530;

/// `id` x 65530 while it is an order. Later lines share the largest, and as ties go by creation they still draw on
/// top of the older ones.
int SortingOrderOf(int id) {
    // Id 32771 still gets its own order, 2147483630. Id 32772 would reach 2147549160 and is held
    // to 2147483647.
    return static_cast<int>(std::min<std::int64_t>(id * ORDER_STEP, std::numeric_limits<int>::max()));
}

// The z part of the cross product. Its sign tells on which side of p1 the vector p2 lies, and it
// is 0 when they are parallel: (1, 0) and (0, 1) give 1.
float Cross(Vector2 p1, Vector2 p2) {
    return p1.x * p2.y - p1.y * p2.x;
}

} // namespace

// Ids start at 1. The id also names the scene object and sets its sorting order.
GPURouteLine::GPURouteLine() : id(static_cast<int>(++s_LastId)) {
    // A root made here takes the layer that is set at that moment; a later SetLineLayer does not
    // move it.
    Transform& root = s_LineRoot.Get([]() -> Transform& {
        auto& made = Make<SceneObject>("RouteLineRoot");
        made.SetLayer(s_Layer);
        return made.GetTransform();
    });
    if (!s_Material)
        Console::Error("必须设置GPURouteLine.material");
    if (!s_Mesh)
        s_Mesh = Mesh::MakeQuad();

    sceneObject = Make<SceneObject>(std::to_string(id));
    sceneObject->SetLayer(s_Layer);
    sceneObject->GetTransform().SetParent(&root);
    sceneObject->Attach<MeshFilter>().SetSharedMesh(s_Mesh);
    m_MeshRenderer = sceneObject->Attach<MeshRenderer>();
    m_MeshRenderer->SetSortingLayerName(s_SortingLayerName);
    m_MeshRenderer->SetSortingOrder(SortingOrderOf(id));
    m_MeshRenderer->SetSharedMaterial(s_Material.Get());
}

void GPURouteLine::SetLineRoot(Transform* root) {
    QX_HOOK_STATIC(GPURouteLine, SetLineRoot, root);
    if (root)
        s_LineRoot = root;
}

void GPURouteLine::SetLineMaterial(Material* lineMaterial) {
    QX_HOOK_STATIC(GPURouteLine, SetLineMaterial, lineMaterial);
    if (lineMaterial)
        s_Material = lineMaterial;
}

void GPURouteLine::SetLineSortingLayerName(const std::string& layerName) {
    QX_HOOK_STATIC(GPURouteLine, SetLineSortingLayerName, layerName);
    s_SortingLayerName = layerName;
}

void GPURouteLine::SetLineLayer(int layerValue) {
    QX_HOOK_STATIC(GPURouteLine, SetLineLayer, layerValue);
    s_Layer = Layers::Checked(layerValue);
}

void GPURouteLine::Show(Vector2 startPosition, Vector2 endPosition, Color color, float lineWidth, float speed) {
    QX_HOOK(GPURouteLine, Show, startPosition, endPosition, color, lineWidth, speed);
    if (!m_MeshRenderer)
        throw Error("cannot show the route line {}: it is disposed of, or went with its scene", id);

    const Vector2 along = endPosition - startPosition;
    const float length = glm::length(along);
    Transform& transform = sceneObject->GetTransform();
    // The quad's y side runs along the route and its x side across it.
    transform.SetLocalScale({lineWidth, length, 1});
    transform.SetLocalPosition({(startPosition + endPosition) * 0.5f, 0});
    // With x passed first, atan2 measures clockwise from the y axis, hence the minus. A route
    // along (1, 0) gives 90, and a turn of -90 degrees brings the quad's y axis onto x.
    transform.SetLocalEulerAngles({0, 0, -glm::degrees(std::atan2(along.x, along.y))});

    // Half the width, at right angles to the route. From (0, 0) to (0, 10) with width 2 it is (1,
    // 0), and the corners are (1, 0), (-1, 0), (-1, 10) and (1, 10). A length of 0 must not be
    // divided by; it gives no offset, and the first two corners coincide.
    const Vector2 aside = length > 0 ? Vector2(along.y, -along.x) / length * (lineWidth * 0.5f) : Vector2();
    m_Corners = {startPosition + aside, startPosition - aside, endPosition - aside, endPosition + aside};

    static const PropertyId GIVEN_ST("_GivenST"), COLOR("_Color"), SPEED("_Speed");
    // The block is shared by all lines, so what the last shown line put there goes first.
    s_Block.Clear();
    // The second number is how many widths fit into the length: 100 long and 5 wide gives 20.
    s_Block.SetVector(GIVEN_ST, {1, lineWidth != 0 ? length / lineWidth : 0, 0, 0});
    s_Block.SetColor(COLOR, color);
    s_Block.SetFloat(SPEED, speed);
    m_MeshRenderer->SetPropertyBlock(s_Block);
}

void GPURouteLine::SetLineName(const std::string& name) {
    QX_HOOK(GPURouteLine, SetLineName, name);
    if (sceneObject)
        sceneObject->SetName(name);
}

bool GPURouteLine::IsClick(Vector2 point) {
    QX_HOOK(GPURouteLine, IsClick, point);
    const auto& [a, b, c, d] = m_Corners;
    // Opposite sides are walked in opposite directions, so for a point between them both cross
    // products have the same sign, and on an edge one is 0. With the corners (1, 0), (-1, 0), (-1,
    // 10), (1, 10), the point (0, 5) gives -10 and -10 for the long sides, while (2, 5) gives -30
    // and 10 and is outside. Equal first corners mean no length or width, where each product would
    // be 0 and let points through.
    return a != b && Cross(c - b, point - b) * Cross(a - d, point - d) >= 0 &&
           Cross(b - a, point - a) * Cross(d - c, point - c) >= 0;
}

void GPURouteLine::Dispose() {
    QX_HOOK(GPURouteLine, Dispose);
    if (sceneObject)
        sceneObject->DestroyNow();
    // Lets go of the script value, so that a disposed line does not keep it alive.
    data = {};
}

QX_CLASS(GPURouteLine, "GPURouteLine") {
    c.New<>();
    c.Static<&GPURouteLine::SetLineRoot>("SetLineRoot");
    c.Static<&GPURouteLine::SetLineMaterial>("SetLineMaterial");
    c.Static<&GPURouteLine::SetLineSortingLayerName>("SetLineSortingLayerName");
    c.Static<&GPURouteLine::SetLineLayer>("SetLineLayer");
    c.Method<&GPURouteLine::Show>("Show");
    c.Method<&GPURouteLine::SetLineName>("SetLineName");
    c.Method<&GPURouteLine::IsClick>("IsClick");
    c.Method<&GPURouteLine::Dispose>("Dispose");
    c.ReadOnlyField<&GPURouteLine::id>("id");
    c.Field<&GPURouteLine::data>("data");
    c.ReadOnlyField<&GPURouteLine::sceneObject>("sceneObject");
}

} // namespace qx
