/*
 * Simulates the Facebook SDK. Events and purchases are just logged, while Init and ShareLink wait
 * for the simulated user's scripted answer before they call back.
 */
#include "engine/device/services/FacebookSdk.h"

#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedUser.h"

namespace qx {
namespace {

// Stays true for the rest of the run once Init has been answered.
bool s_IsInitialized = false;

} // namespace

bool FB::IsInitialized() {
    return s_IsInitialized;
}

void FB::Init(const std::function<void()>& onInitComplete) {
    SimulatedUser::Ask("facebook", "Init", {}, [onInitComplete](const Value&) {
        // Set before the callback, which may check IsInitialized itself.
        s_IsInitialized = true;
        onInitComplete();
    });
}

void FB::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventData& parameters) {
    // An absent sum still takes its place, so the parameters remain the third argument.
    SimulatedDevice::Call("facebook", "LogAppEvent", {name, Mapper::Write(valueToSum), Mapper::Write(parameters)});
}

void FB::LogPurchase(float amount, const std::string& currency, const EventData& parameters) {
    SimulatedDevice::Call("facebook", "LogPurchase", {amount, currency, Mapper::Write(parameters)});
}

void FB::ShareLink(const Link& link, const std::function<void(const ShareResult&)>& callback) {
    SimulatedUser::Ask(
        "facebook", "ShareLink",
        {Mapper::Write(link.contentURL), link.contentTitle, link.contentDescription, Mapper::Write(link.photoURL)},
        [callback](const Value& script) {
            // Without a script the share counts as not cancelled, since just an explicit true
            // cancels it.
            callback({script["cancelled"] == Value(true), script["message"].ToText(), script["postId"].ToText()});
        });
}

} // namespace qx
