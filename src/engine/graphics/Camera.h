#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/View.h"

namespace qx {

struct Ray {
    Vector3 origin;
    Vector3 direction; ///< A unit vector.
};

/// Looks along its transform's z axis at the renderers of its layers that are under no canvas.
class Camera final : public View {
public:
    Camera() : View(0) {}

    /// The first running camera tagged "MainCamera", else the first that draws to the screen, else null.
    static Camera* Main();

    /// One bit for each scene layer.
    int CullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask);

    int PixelWidth() const;
    int PixelHeight() const;

    // Screen points are in pixels from the bottom left corner.
    Ray ScreenPointToRay(Vector2 point) const;       ///< From the near plane.
    Vector3 ScreenToWorldPoint(Vector3 point) const; ///< z is the distance in front of the camera.
    Vector2 WorldToScreenPoint(Vector3 point) const;

    void Render() override;
    bool Shows(const Renderer& renderer) const override;

    bool orthographic = true;
    float orthographicSize = 5; ///< Half the height that it shows.
    float fieldOfView = 60;     ///< From bottom to top, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    bool clears = true; ///< False draws over what is there.
    Color background{0, 0, 0, 1};
    Handle<RenderTexture> targetTexture; ///< Null for the screen.

private:
    Vector2 PixelSize() const { return {PixelWidth(), PixelHeight()}; }
    Matrix ViewProjection() const;

    int m_CullingMask = -1;
};

} // namespace qx
