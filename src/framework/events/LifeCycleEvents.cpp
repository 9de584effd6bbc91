/*
 * Passes engine callbacks on to Lua functions, some under another name: OnCreate calls onAwake and
 * OnFirstFrame calls onStart. The base class handles the five life-cycle calls, and TriggerEvent
 * adds two contact calls that carry a collider.
 */
#include "framework/events/LifeCycleEvents.h"

#include "engine/physics/Collider.h"
#include "engine/script/HotFix.h"

namespace qx {

void LifeCycleEvents::OnCreate() {
    QX_HOOK(LifeCycleEvents, OnCreate);
    CallIfSet(onAwake);
}

void LifeCycleEvents::OnEnable() {
    QX_HOOK(LifeCycleEvents, OnEnable);
    CallIfSet(onEnable);
}

void LifeCycleEvents::OnFirstFrame() {
    QX_HOOK(LifeCycleEvents, OnFirstFrame);
    CallIfSet(onStart);
}

void LifeCycleEvents::OnDisable() {
    QX_HOOK(LifeCycleEvents, OnDisable);
    CallIfSet(onDisable);
}

void LifeCycleEvents::OnDestroy() {
    QX_HOOK(LifeCycleEvents, OnDestroy);
    CallIfSet(onDestroy);
}

void TriggerEvent::OnTriggerEnter(Collider& other) {
    QX_HOOK(TriggerEvent, OnTriggerEnter, other);
    CallIfSet(onTriggerEnter, &other);
}

void TriggerEvent::OnTriggerExit(Collider& other) {
    QX_HOOK(TriggerEvent, OnTriggerExit, other);
    CallIfSet(onTriggerExit, &other);
}

// The base class registers no fields here. Each concrete class lists the inherited ones through
// DescribeFields, so a new subclass must call it too or its life-cycle fields stay unregistered.
QX_CLASS(LifeCycleEvents, "qx.LifeCycleEvents", Component) {}

QX_CLASS(ComponentEvent, "qx.ComponentEvent", LifeCycleEvents) {
    ComponentEvent::DescribeFields(c);
}

QX_CLASS(TriggerEvent, "qx.TriggerEvent", LifeCycleEvents) {
    TriggerEvent::DescribeFields(c);
    c.Field<&TriggerEvent::onTriggerEnter>("onTriggerEnter");
    c.Field<&TriggerEvent::onTriggerExit>("onTriggerExit");
}

} // namespace qx
