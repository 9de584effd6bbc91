/*
 * Moves the main camera's object at random within a shrinking circle. Begin attaches the one
 * shaker if there is none yet, sets its time and radius and enables it. OnFrame then displaces the
 * object until the time is used up, puts it back and disables the component.
 */
#include "render/CameraShakeExec.h"

#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

// Draws from the square around the circle until a point falls inside, which spreads the points
// evenly over the disc. About four draws in five are kept.
Vector2 InsideUnitCircle() {
    Vector2 point;
    do
        point = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    while (glm::length(point) > 1);
    return point;
}

} // namespace

void CameraShakeExec::Begin(float time, float radius) {
    QX_HOOK_STATIC(CameraShakeExec, Begin, time, radius);
    if (const Camera* camera = s_CameraShake ? nullptr : Camera::Main())
        s_CameraShake = camera->GetSceneObject().Attach<CameraShakeExec>();
    if (CameraShakeExec* shake = s_CameraShake.Get()) {
        shake->m_MaxTime = shake->m_CurTime = time;
        shake->m_Radius = radius;
        // Needed for a reused shaker too, since the end of the last shake switched it off.
        shake->SetEnabled(true);
    }
}

void CameraShakeExec::Init() {
    QX_HOOK(CameraShakeExec, Init);
    SetEnabled(false);
}

void CameraShakeExec::OnFrame() {
    QX_HOOK(CameraShakeExec, OnFrame);
    if (m_CurTime > 0) {
        // With radius 0.2, time 0.2 and 0.1 seconds left, the reach is 0.1. Begin sets both times
        // alike, so m_MaxTime is above 0 whenever this line runs.
        GetTransform().SetLocalPosition({InsideUnitCircle() * (m_Radius * m_CurTime / m_MaxTime), 0});
        m_CurTime -= Time::Delta();
    } else {
        m_CurTime = 0;
        // Without this the object would keep the last random offset.
        GetTransform().SetLocalPosition({});
        SetEnabled(false);
    }
}

QX_CLASS(CameraShakeExec, "CameraShakeExec", Component) {
    c.Static<&CameraShakeExec::Begin>("Begin");
    c.Method<&CameraShakeExec::Init>("Init");
}

} // namespace qx
