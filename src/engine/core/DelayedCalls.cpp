#include "engine/core/DelayedCalls.h"

#include "engine/core/Console.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"

#include <map>

namespace qx {
namespace {

/// By when they are due, then by serial number.
Immortal<std::map<std::pair<double, std::uint64_t>, std::function<void()>>> s_Calls;
std::uint64_t s_Serial = 0;

} // namespace

void DelayedCalls::After(float seconds, std::function<void()> call) {
    s_Calls->emplace(std::pair(Time::Now() + (seconds > 0 ? seconds : 0), ++s_Serial), std::move(call));
}

void DelayedCalls::RunDue() {
    const std::uint64_t newest = s_Serial;
    while (!s_Calls->empty()) {
        const auto [due, serial] = s_Calls->begin()->first;
        if (!Time::HasReached(due) || serial > newest)
            break;
        Console::Guard(s_Calls->extract(s_Calls->begin()).mapped());
    }
}

} // namespace qx
