/*
 * Sets up an orthographic camera, fits its size to the screen once, and then places it wherever
 * FollowThePlayer is told.
 */
#include "parkour/view/ParkourCamera.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "engine/ui/UIRoot.h"
#include "startup/GlobalConst.h"

#include <algorithm>

namespace qx {

void ParkourCamera::OnCreate() {
    QX_HOOK(ParkourCamera, OnCreate);
    m_Camera = Required(GetSceneObject().GetComponent<Camera>(), "a ParkourCamera's Camera");
    m_Camera->orthographic = true;
    m_Camera->orthographicSize = 9.5f;
}

void ParkourCamera::OnFirstFrame() {
    QX_HOOK(ParkourCamera, OnFirstFrame);
    AdapterCameraFOV();
}

void ParkourCamera::AdapterCameraFOV() {
    QX_HOOK(ParkourCamera, AdapterCameraFOV);
    constexpr float DESIGN_SHAPE = float{GlobalConst::DefineScreenWidth} / GlobalConst::DefineScreenHeight;
    // Scales the size set in OnCreate, so a second call would scale it again. With a design shape
    // of 0.5 on a screen of 0.4, 9.5 becomes 11.875, and the visible width stays 9.5.
    m_Camera->orthographicSize *= DESIGN_SHAPE / (UIRoot::Width() / UIRoot::Height());
}

void ParkourCamera::FollowThePlayer(Vector3 position) {
    QX_HOOK(ParkourCamera, FollowThePlayer, position);
    // While both bounds are 0, x stays 0 and the camera follows only along y.
    posX = std::clamp(position.x, borderLeft, borderRight);
    GetTransform().SetPosition({posX, position.y + correctionY, -10});
}

QX_CLASS(ParkourCamera, "qx.ParkourCamera", Component) {}

} // namespace qx
