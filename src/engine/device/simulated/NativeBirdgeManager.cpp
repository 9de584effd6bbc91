#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedJava.h"

namespace qx {
namespace {

Value OnClientMessageCallback(const Value::List& args) {
    return SimulatedDevice::Call("bridge", "onClientMessageCallback", args)["reply"];
}

const SimulatedJavaClass MANAGER("com.vemo.qx.NativeBirdge.NativeBirdgeManager",
                                 {{"onClientMessageCallback", OnClientMessageCallback}});

} // namespace
} // namespace qx
