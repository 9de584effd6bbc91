/*
 * Draws the renderers below a canvas in units of its own. As a canvas that comes or goes changes
 * what cameras show too, both events invalidate all draw lists.
 */
#include "engine/graphics/Canvas.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

#include <glm/gtc/matrix_transform.hpp>

namespace qx {

const Canvas* Canvas::Above(const Component& component) {
    // The climb starts at the parent, so a renderer on the canvas's own object is not under it.
    // The count spares the climb while there is no canvas.
    for (const Transform* above = component.GetTransform().Parent(); s_Count > 0 && above; above = above->Parent())
        if (const Canvas* canvas = above->GetSceneObject().GetComponent<Canvas>())
            return canvas;
    return nullptr;
}

void Canvas::OnCreate() {
    ++s_Count;
    RenderQueue::InvalidateAll();
}

void Canvas::OnDestroy() {
    --s_Count;
    RenderQueue::InvalidateAll();
}

void Canvas::Render() {
    constexpr float DEEP = 1000;
    const Vector2 pixels(Graphics::ScreenWidth(), Graphics::ScreenHeight());
    // On 1600 by 800 pixels with height 10, size is 20 by 10; with origin 0.5 the view then
    // reaches 10 units left and right of the position.
    const Vector2 size = height > 0 ? pixels * (height / pixels.y) : pixels;
    const Vector2 low = Vector2(GetTransform().Position()) - origin * size, high = low + size;
    Draw(Graphics::Screen(), glm::orthoLH_NO(low.x, high.x, low.y, high.y, -DEEP, DEEP), nullptr);
}

bool Canvas::Shows(const Renderer& renderer) const {
    return Above(renderer) == this;
}

QX_CLASS(Canvas, "Engine.Canvas", View) {
    c.StoredField<&Canvas::origin>("origin");
    c.StoredField<&Canvas::height>("height");
}

} // namespace qx
