/*
 * Logs the crash reporter's calls on the simulated device.
 */
#include "engine/device/services/BuglyAgent.h"

#include "engine/device/simulated/SimulatedDevice.h"

namespace qx {

void BuglyAgent::InitWithAppId(const std::string& appId) {
    SimulatedDevice::Call("bugly", "InitWithAppId", {appId});
}

// No handler is installed: exceptions take the same course as without this call.
void BuglyAgent::EnableExceptionHandler() {
    SimulatedDevice::Call("bugly", "EnableExceptionHandler");
}

void BuglyAgent::SetUserId(const std::string& userId) {
    SimulatedDevice::Call("bugly", "SetUserId", {userId});
}

} // namespace qx
