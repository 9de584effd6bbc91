#pragma once

#include "engine/graphics/View.h"

namespace qx {

/// Draws the renderers of its descendants flat on the screen, over the cameras' picture. x runs right and y up.
class Canvas final : public View {
public:
    Canvas() : View(1000) {}

    /// The nearest canvas among the ancestors of the component's object, or null.
    static const Canvas* Above(const Component& component);

    void Render() override;
    bool Shows(const Renderer& renderer) const override;

    Vector2 origin{0.5f}; ///< Where on the screen it lies: (0, 0) is bottom left, (1, 1) top right.
    float height = 0;     ///< How many units high the screen is; with 0 a unit is a pixel.

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline int s_Count = 0;
};

} // namespace qx
