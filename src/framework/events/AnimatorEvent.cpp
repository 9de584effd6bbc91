/*
 * Calls onEvent with the text it receives, or does nothing while no callback is set.
 */
#include "framework/events/AnimatorEvent.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void AnimatorEvent::Event(const std::string& text) {
    QX_HOOK(AnimatorEvent, Event, text);
    // Calling a copy keeps the running function alive while onEvent is overwritten.
    if (const auto callback = onEvent) // It may replace itself.
        callback(text);
}

QX_CLASS(AnimatorEvent, "qx.AnimatorEvent", Component) {
    c.Method<&AnimatorEvent::Event>("Event");
    c.Message<&AnimatorEvent::Event>("Event");
    c.Field<&AnimatorEvent::onEvent>("onEvent");
}

} // namespace qx
