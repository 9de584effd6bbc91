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
    return content ? Value(AsText(*content)) : Value();
}

const SimulatedJavaClass TOOLS("com.vemo.qx.Tools", {{"getVersionCode", GetVersionCode},
                                                     {"getExternalStoragePath", GetExternalStoragePath},
                                                     {"getBytesInAssets", GetBytesInAssets}});

} // namespace
} // namespace qx
