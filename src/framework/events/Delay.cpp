/*
 * Does its work from OnCreate, where the method field picks what happens to the object. The two
 * visibility cases set a starting state at once and leave the opposite state to a call after
 * delayTime.
 */
#include "framework/events/Delay.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void Delay::OnCreate() {
    QX_HOOK(Delay, OnCreate);
    // Set before a timed call is queued, because DelayShow and DelayHide work through this handle.
    m_SelfObject = GetSceneObject();
    switch (method) {
    case Method::HiddenToShown:
        m_SelfObject->SetActive(false);
        // The wait runs while the object is inactive, so this case depends on CallAfter firing for
        // an inactive object.
        return CallAfter(delayTime, [this] { DelayShow(); });
    case Method::ShownToHidden:
        m_SelfObject->SetActive(true);
        return CallAfter(delayTime, [this] { DelayHide(); });
    case Method::DestroyAfterDelay:
        return m_SelfObject->DestroyAfter(delayTime);
    }
}

void Delay::DelayShow() {
    QX_HOOK(Delay, DelayShow);
    m_SelfObject->SetActive(true);
}

void Delay::DelayHide() {
    QX_HOOK(Delay, DelayHide);
    m_SelfObject->SetActive(false);
}

void Delay::OnFinished() {
    QX_HOOK(Delay, OnFinished);
}

QX_ENUM(Delay::Method, "Delay.Method") {
    e.Add("HiddenToShown", Delay::Method::HiddenToShown);
    e.Add("ShownToHidden", Delay::Method::ShownToHidden);
    e.Add("DestroyAfterDelay", Delay::Method::DestroyAfterDelay);
}

QX_CLASS(Delay, "Delay", Component) {
    c.Stored<&Delay::method>("method");
    c.Stored<&Delay::delayTime>("delayTime");
}

} // namespace qx
