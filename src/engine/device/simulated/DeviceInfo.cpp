/*
 * Answers questions about the phone from its configuration, with a fallback for each fact that is
 * left out. The facts are looked up anew at each call. Reachability is the exception: it lives in
 * a variable, which SetNetwork changes at the start and whenever a network event plays.
 */
#include "engine/device/DeviceInfo.h"

#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"

#include <fmt/chrono.h>

namespace qx {
namespace {

using namespace std::chrono;

NetworkReachability s_Reachability = NetworkReachability::LocalAreaNetwork;

// The fallback also settles the type to read when none is named: Fact("memory", 4096) reads an
// int.
template <class T>
T Fact(std::string_view name, T fallback) {
    try {
        return Mapper::ReadOr(SimulatedDevice::Config()[name], std::move(fallback));
    } catch (const FormatError& error) {
        // Rethrown to put the key in front, since the mapper's own error is not given the name.
        throw FormatError("device.json: \"{}\": {}", name, error.what());
    }
}

} // namespace

void SimulatedDevice::SetNetwork(std::string_view name) {
    if (name == "wifi")
        s_Reachability = NetworkReachability::LocalAreaNetwork;
    else if (name == "carrier")
        s_Reachability = NetworkReachability::CarrierDataNetwork;
    else if (name == "none")
        s_Reachability = NetworkReachability::NotReachable;
    else
        throw FormatError("device.json: the network '{}' is none of wifi, carrier and none", name);
}

std::string DeviceInfo::OperatingSystem() {
    return Fact<std::string>("operatingSystem", "Simulated OS 1.0");
}

std::string DeviceInfo::Model() {
    return Fact<std::string>("model", "Simulated device");
}

int DeviceInfo::SystemMemorySize() {
    return Fact("memory", 4096);
}

NetworkReachability DeviceInfo::Reachability() {
    return s_Reachability;
}

DeviceInfo::LocalTime DeviceInfo::Now() {
    const milliseconds now = floor<milliseconds>(system_clock::now().time_since_epoch());
    // Seconds since the epoch in UTC; 0 or a missing entry lets the clock run.
    const seconds stoppedAt(Fact<std::uint32_t>("clockStoppedAt", 0));
    // The offset is added to a stopped clock as well: 86400 with an offset of 120 minutes gives
    // 1970-01-02 02:00 local time.
    return LocalTime((stoppedAt == 0s ? now : stoppedAt) + UtcOffset());
}

minutes DeviceInfo::UtcOffset() {
    // The host's offset at this moment, in seconds east of UTC, so summer time counts. It serves
    // only as the fallback: 19800 becomes 330 minutes.
    const seconds ofHost(fmt::localtime(std::time(nullptr)).tm_gmtoff);
    return minutes(Fact("utcOffsetMinutes", static_cast<int>(duration_cast<minutes>(ofHost).count())));
}

std::string DeviceInfo::DecimalSeparator() {
    return Fact<std::string>("decimalSeparator", ".");
}

void DeviceInfo::StartLocationService() {
    SimulatedDevice::Call("location", "Start");
}

} // namespace qx
