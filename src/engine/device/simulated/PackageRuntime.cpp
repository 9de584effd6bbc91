#include "engine/device/PackageRuntime.h"

#include "engine/device/simulated/SimulatedDevice.h"

namespace qx {

void PackageRuntime::InitAndroidConfiguration() {
    SimulatedDevice::Call("package", "androidConfiguration");
}

void PackageRuntime::InitAndroidLogger() {
    SimulatedDevice::Call("package", "androidLogger");
}

void PackageRuntime::InitIosLogger() {
    SimulatedDevice::Call("package", "iosLogger");
}

void PackageRuntime::InitIosApplicationService() {
    SimulatedDevice::Call("package", "iosApplicationService");
}

} // namespace qx
