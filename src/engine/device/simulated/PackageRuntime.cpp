#include "engine/device/PackageRuntime.h"

#include "engine/core/Error.h"
#include "engine/device/simulated/SimulatedDevice.h"

namespace qx {
namespace {

void Init(const std::string& call) {
    SimulatedDevice::LogCall("package", call);
    if (const Value script = SimulatedDevice::NextAnswer("package." + call); script.Find("message"))
        throw Error(script["message"].ToText());
}

} // namespace

void PackageRuntime::InitAndroidConfiguration() {
    Init("androidConfiguration");
}

void PackageRuntime::InitAndroidLogger() {
    Init("androidLogger");
}

void PackageRuntime::InitIosLogger() {
    Init("iosLogger");
}

void PackageRuntime::InitIosApplicationService() {
    Init("iosApplicationService");
}

} // namespace qx
