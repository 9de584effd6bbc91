#pragma once

#include "engine/graphics/Camera.h"

namespace qx {

/// Fits its object's camera to the road's width, whatever the screen's shape.
class ParkourCamera final : public Component {
public:
    /// Places the camera for a squad at `position`.
    void FollowThePlayer(Vector3 position);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void AdapterCameraFOV();

    static inline float borderLeft = 0, borderRight = 0; ///< The bounds of the camera's x.
    static inline float correctionY = 5;                 ///< How far it looks ahead.
    static inline float posX = 0;

    Handle<Camera> m_Camera;
};

} // namespace qx
