/*
 * Answers the calls that the engine makes to a Java helper class. The table at the end ties each
 * Java method name to a function that takes the arguments as a list and returns a Value. Those
 * functions read the simulated device, its settings or the shipped files, and hold no state
 * themselves.
 */
#include "engine/assets/ShippedContent.h"
#include "engine/core/Files.h"
#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedJava.h"

namespace qx {
namespace {

Value GetVersionCode(const Value::List&) {
    return SimulatedDevice::VersionCode();
}

Value GetExternalStoragePath(const Value::List&) {
    return SimulatedDevice::StorageFolder();
}

/// Sees the installed package only, never the expansion file.
Value GetBytesInAssets(const Value::List& args) {
    const auto content = Files::ReadIfExists(ShippedContent::Location() + "/" + args.at(0).AsText());
    // A missing file gives an empty Value and not an empty text, so the caller can tell it from a
    // file of no bytes.
    return content ? Value(AsText(*content)) : Value();
}

/// Recent phones give every app the same placeholder.
Value GetMacAddress(const Value::List&) {
    SimulatedDevice::Call("tools", "getMacAddress");
    // An address in the device's settings replaces the placeholder.
    const Value* address = SimulatedDevice::Config().Find("macAddress");
    return address ? *address : "02:00:00:00:00:00";
}

Value CopyToClipboard(const Value::List& args) {
    SimulatedDevice::Call("tools", "copyToClipboard", args);
    return {};
}

const SimulatedJavaClass TOOLS("com.vemo.qx.Tools", {{"getVersionCode", GetVersionCode},
                                                     {"getExternalStoragePath", GetExternalStoragePath},
                                                     {"getBytesInAssets", GetBytesInAssets},
                                                     {"getMacAddress", GetMacAddress},
                                                     {"copyToClipboard", CopyToClipboard}});

} // namespace
} // namespace qx
