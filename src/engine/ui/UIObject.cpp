/*
 * Implements the geometry and content handling of interface rectangles, and registers their
 * classes for scripts. Interface coordinates run down while transforms run up, so y changes sign
 * on the way into a transform and again on the way out.
 */
#include "engine/ui/UIObject.h"

#include "engine/script/Registry.h"

namespace qx {

// Takes the extremes of all four corners, since a rotation between the spaces can make any of them
// the outermost.
Rect UIObject::TransformRect(Rect rect, const UIObject& space) const {
    Vector2 low(std::numeric_limits<float>::max()), high = -low;
    for (const float x : {rect.x, rect.x + rect.width})
        for (const float y : {rect.y, rect.y + rect.height}) {
            const Vector3 point = space.GetTransform().InverseTransformPoint(GetTransform().TransformPoint({x, -y, 0}));
            low = glm::min(low, {point.x, -point.y});
            high = glm::max(high, {point.x, -point.y});
        }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void UIPlaceholder::SetNativeObject(UIObject& content) {
    content.GetTransform().SetParent(&GetTransform(), false);
    content.SetPosition(0, 0);
    // Setting the same content again must not destroy it, hence the comparison. The handle also
    // turns empty if the old content is already gone.
    if (const Handle<UIObject> old = std::exchange(m_Content, content); old && old != m_Content)
        old->Dispose();
}

QX_CLASS(UIObject, "Engine.UIObject", Renderer) {
    c.Property<&UIObject::Width>("width");
    c.Property<&UIObject::Height>("height");
    c.Method<&UIObject::SetSize>("SetSize");
    c.Method<&UIObject::SetPosition>("SetPosition");
    c.Method<&UIObject::Dispose>("Dispose");
}

QX_CLASS(UIPlaceholder, "Engine.UIPlaceholder", UIObject) {
    c.Static("New", [](float width, float height) {
        auto& placeholder = UIObject::Create<UIPlaceholder>("Placeholder");
        placeholder.SetSize(width, height);
        return &placeholder;
    });
}

} // namespace qx
