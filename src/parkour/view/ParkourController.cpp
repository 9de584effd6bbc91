/*
 * Links the input, the squad and the camera frame by frame. OnFrame passes the direction to the
 * squad; OnLateFrame has the squad advance first and then hands its final position to the camera.
 * Without a squad both do nothing.
 */
#include "parkour/view/ParkourController.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void ParkourController::OnCreate() {
    QX_HOOK(ParkourController, OnCreate);
    Instance = this;
}

void ParkourController::OnFrame() {
    QX_HOOK(ParkourController, OnFrame);
    if (!parkourPlayerController)
        return;
    const RuntimePlatform platform = Application::Platform();
    // On Android and iPhone the axis is not read, so playerDirection keeps whatever value it was
    // given, and that still steers.
    if (platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer)
        playerDirection = Input::Axis("Horizontal");
    parkourPlayerController->MoveSide(playerDirection);
}

void ParkourController::OnLateFrame() {
    QX_HOOK(ParkourController, OnLateFrame);
    if (!parkourPlayerController)
        return;
    parkourPlayerController->Advance(); // Its own late frame may be yet to come.
    // Read after Advance, so the camera sees the clamped position of this frame and does not trail
    // by one.
    if (m_IsMove && parkourCamera)
        parkourCamera->FollowThePlayer(parkourPlayerController->GetTransform().Position());
}

QX_CLASS(ParkourController, "qx.ParkourController", Component) {
    c.Stored<&ParkourController::parkourCamera>("parkourCamera");
    c.Stored<&ParkourController::parkourPlayerController>("parkourPlayerController");
    c.Stored<&ParkourController::playerDirection>("playerDirection");
}

} // namespace qx
