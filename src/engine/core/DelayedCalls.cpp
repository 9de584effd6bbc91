#include "engine/core/DelayedCalls.h"

#include "engine/core/Console.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"

#include <map>

namespace qx {
namespace {

Immortal<std::map<DelayedCalls::Id, std::function<void()>>> s_Calls;
std::uint64_t s_Serial = 0;

} // namespace

DelayedCalls::Id DelayedCalls::After(float seconds, std::function<void()> call) {
    const Id id{Time::Now() + (seconds > 0 ? seconds : 0), ++s_Serial};
    s_Calls->emplace(id, std::move(call));
    return id;
}

void DelayedCalls::Cancel(Id id) {
    s_Calls->erase(id);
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
