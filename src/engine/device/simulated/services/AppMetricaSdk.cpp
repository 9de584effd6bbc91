/*
 * Logs what the game reports to AppMetrica. The game gets the implementation through ForAndroid
 * and sees just the abstract interface; each override turns its arguments into Values and hands
 * them to one private Call, which adds the service name.
 */
#include "engine/device/services/AppMetricaSdk.h"

#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"

namespace qx {
namespace {

class AndroidSdk final : public AppMetricaSdk {
    static void Call(std::string_view call, Value::List args = {}) {
        SimulatedDevice::Call("appmetrica", call, std::move(args));
    }

    void ActivateWithConfiguration(const Configuration& configuration) override {
        // Gathered in one dictionary, so that the log shows a single argument with named members.
        const Value members =
            Value::Dict{{"ApiKey", configuration.ApiKey},
                        {"SessionTimeout", configuration.SessionTimeout},
                        {"Logs", configuration.Logs},
                        {"HandleFirstActivationAsUpdate", configuration.HandleFirstActivationAsUpdate},
                        {"StatisticsSending", configuration.StatisticsSending},
                        {"LocationTracking", configuration.LocationTracking}};
        Call("ActivateWithConfiguration", {members});
    }

    void ResumeSession() override { Call("ResumeSession"); }
    void PauseSession() override { Call("PauseSession"); }
    void ReportEvent(const std::string& eventName) override { Call("ReportEvent", {eventName}); }
    void ReportEvent(const std::string& eventName, const EventData& data) override {
        Call("ReportEvent", {eventName, Mapper::Write(data)});
    }
    // Price and currency are all that is logged of a revenue.
    void ReportRevenue(const Revenue& revenue) override { Call("ReportRevenue", {revenue.price, revenue.currency}); }
};

} // namespace

// The class adds no state of its own, so a second instance behaves like the first. The caller owns
// it.
std::unique_ptr<AppMetricaSdk> AppMetricaSdk::ForAndroid() {
    return std::make_unique<AndroidSdk>();
}

} // namespace qx
