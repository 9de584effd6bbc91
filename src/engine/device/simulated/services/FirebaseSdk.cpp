/*
 * Simulates three parts of Firebase: the dependency check, analytics and messaging. Analytics
 * events are logged and forgotten; the others turn the device's scripted answer into a later
 * callback. Each subscription is answered at most once, with what the script holds at that time.
 */
#include "engine/device/services/FirebaseSdk.h"

#include "engine/core/Console.h"
#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedUser.h"

namespace qx {

void FirebaseApp::CheckAndFixDependenciesAsync(const std::function<void(const std::string& status)>& callback) {
    const Value script = SimulatedDevice::Call("firebase", "CheckAndFixDependenciesAsync");
    // A pending check drops the callback, so a start-up that waits for it stays waiting.
    if (script["pending"] == Value(true))
        return;
    // With nothing scripted the check reports AVAILABLE after a delay of 0 seconds.
    const std::string status = Mapper::ReadOr(script["status"], std::string(AVAILABLE));
    SimulatedDevice::AnswerLater([callback, status] { callback(status); }, Mapper::ReadOr(script["delay"], 0.0));
}

FirebaseApp& FirebaseApp::DefaultInstance() {
    // Created at the first call and shared by all callers.
    static FirebaseApp app;
    return app;
}

void FirebaseAnalytics::LogEvent(const std::string& name, const Value::Dict& parameters) {
    SimulatedDevice::Call("firebase", "LogEvent", {name, parameters});
}

void FirebaseMessaging::SubscribeToMessages(
    const std::function<void(const std::shared_ptr<FirebaseMessage>&)>& handler) {
    SimulatedUser::Ask("firebase", "SubscribeToMessages", {}, [handler](const Value& script) {
        // Each message has its own guard, so that a handler's failure with one does not cost the
        // others.
        for (const auto& message : Mapper::Read<std::vector<std::shared_ptr<FirebaseMessage>>>(script["messages"]))
            Console::Guard([&] { handler(message); });
    });
}

void FirebaseMessaging::SubscribeToTokens(const std::function<void(const std::string& token)>& handler) {
    SimulatedUser::Ask("firebase", "SubscribeToTokens", {}, [handler](const Value& script) {
        // A default token lets the game's push registration go on without a script.
        handler(Mapper::ReadOr<std::string>(script["token"], "simulated-push-token"));
    });
}

} // namespace qx
