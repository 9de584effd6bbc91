#include "engine/device/Permissions.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/device/simulated/ExpansionFile.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedUser.h"

namespace qx {
namespace {

std::string GrantsPath() {
    return SimulatedDevice::Folder() + "/permissions.json";
}

void Grant(const std::vector<std::string>& permissions) {
    Value grants = Json::ReadOptionalFile(GrantsPath());
    for (const std::string& permission : permissions)
        grants.Set(permission, true);
    Files::Write(GrantsPath(), AsBytes(Json::Write(grants)), Files::Flush::No);
    ExpansionFile::Mount();
}

} // namespace

bool Permissions::IsGranted(const std::string& permission) {
    return Json::ReadOptionalFile(GrantsPath())[permission] == Value(true);
}

void Permissions::Request(std::vector<std::string> permissions, const std::function<void(bool granted)>& callback) {
    std::erase_if(permissions, IsGranted);
    if (permissions.empty())
        return callback(true);
    SimulatedUser::Ask("permissions", "request", {permissions.begin(), permissions.end()},
                       [permissions, callback](const Value& script) {
                           const bool granted = script["granted"] != Value(false);
                           if (granted)
                               Grant(permissions);
                           callback(granted);
                       });
}

} // namespace qx
