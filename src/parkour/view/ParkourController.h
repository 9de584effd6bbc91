#pragma once

#include "engine/core/Sole.h"
#include "parkour/squad/ParkourPlayerController.h"
#include "parkour/view/ParkourCamera.h"

namespace qx {

/// Steers the squad by the keys, on platforms that have them, and makes the camera follow it.
class ParkourController final : public Component {
public:
    static inline SoleHandle<ParkourController> Instance;

    /// Whether the camera follows.
    void SetIsMove(bool isMove) { m_IsMove = isMove; }

    Handle<ParkourCamera> parkourCamera;
    Handle<ParkourPlayerController> parkourPlayerController;
    float playerDirection = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool m_IsMove = true;
};

} // namespace qx
