#include "engine/ui/UITimers.h"

#include "engine/core/FrameStages.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"

#include <map>

namespace qx {
namespace {

Immortal<std::multimap<double, std::function<void()>>> s_Timers; ///< By when they are due.

void RunDue() {
    // Taken out first, so that a timer added by a callback waits for the next frame.
    std::vector<std::function<void()>> due;
    while (!s_Timers->empty() && s_Timers->begin()->first <= Time::UnscaledNow() + Time::TOLERANCE)
        due.push_back(std::move(s_Timers->extract(s_Timers->begin()).mapped()));
    for (const auto& callback : due)
        Console::Guard(callback);
}

} // namespace

void UITimers::Add(float seconds, std::function<void()> callback) {
    [[maybe_unused]] static const int connection = FrameStages::s_Animate.Connect(RunDue);
    s_Timers->emplace(Time::UnscaledNow() + (seconds > 0 ? seconds : 0), std::move(callback));
}

} // namespace qx
