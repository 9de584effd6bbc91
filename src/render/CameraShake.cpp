/*
 * Passes its stored time and radius to CameraShakeExec on its next frame, then switches itself off
 * so that one enabling gives one shake.
 */
#include "render/CameraShake.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "render/CameraShakeExec.h"

namespace qx {

void CameraShake::OnFrame() {
    QX_HOOK(CameraShake, OnFrame);
    CameraShakeExec::Begin(m_Time, m_Radius);
    SetEnabled(false);
}

QX_CLASS(CameraShake, "CameraShake", Component) {
    c.Stored<&CameraShake::m_Time>("_time");
    c.Stored<&CameraShake::m_Radius>("_radius");
}

} // namespace qx
