/*
 * Turns six contact messages into calls without arguments. Each handler passes its callback to
 * CallIfSet and drops the collider, so a callback that needs to know what was touched cannot learn
 * it here. The callbacks are independent: setting one does not require the others.
 */
#include "framework/events/ColliderListener.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/physics/Collider.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void ColliderListener::OnTriggerEnter(Collider& other) {
    QX_HOOK(ColliderListener, OnTriggerEnter, other);
    // Logged at each trigger entry, before the callback and whether or not one is set; the other
    // five handlers log nothing.
    Console::Info(FixedText("trigger star: {}"), Name());
    CallIfSet(OnTriggerEnterCB);
}

void ColliderListener::OnTriggerExit(Collider& other) {
    QX_HOOK(ColliderListener, OnTriggerExit, other);
    CallIfSet(OnTriggerExitCB);
}

void ColliderListener::OnTriggerStay(Collider& other) {
    QX_HOOK(ColliderListener, OnTriggerStay, other);
    CallIfSet(OnTriggerStayCB);
}

void ColliderListener::OnCollisionEnter(Collider& other) {
    QX_HOOK(ColliderListener, OnCollisionEnter, other);
    CallIfSet(OnCollisionEnterCB);
}

void ColliderListener::OnCollisionExit(Collider& other) {
    QX_HOOK(ColliderListener, OnCollisionExit, other);
    CallIfSet(OnCollisionExitCB);
}

void ColliderListener::OnCollisionStay(Collider& other) {
    QX_HOOK(ColliderListener, OnCollisionStay, other);
    CallIfSet(OnCollisionStayCB);
}

// Only the callbacks are registered; the handlers are overrides that are called through Component.
QX_CLASS(ColliderListener, "ColliderListener", Component) {
    c.Field<&ColliderListener::OnTriggerEnterCB>("OnTriggerEnterCB");
    c.Field<&ColliderListener::OnTriggerExitCB>("OnTriggerExitCB");
    c.Field<&ColliderListener::OnTriggerStayCB>("OnTriggerStayCB");
    c.Field<&ColliderListener::OnCollisionEnterCB>("OnCollisionEnterCB");
    c.Field<&ColliderListener::OnCollisionExitCB>("OnCollisionExitCB");
    c.Field<&ColliderListener::OnCollisionStayCB>("OnCollisionStayCB");
}

} // namespace qx
