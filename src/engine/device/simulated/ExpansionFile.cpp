#include "engine/device/simulated/ExpansionFile.h"

#include "engine/assets/ShippedContent.h"
#include "engine/assets/StagedExpansion.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/device/Permissions.h"
#include "engine/device/simulated/SimulatedDevice.h"

#include <fmt/core.h>

namespace qx {

void ExpansionFile::Mount() {
    if (Application::Setting("useObb") == Value(false))
        return;
    if (SimulatedDevice::Config()["obbNeedsPermission"] == Value(true) &&
        !Permissions::IsGranted(Permissions::READ_EXTERNAL_STORAGE))
        return;
    const std::string path = fmt::format("{0}/Android/obb/{1}/main.{2}.{1}.obb", SimulatedDevice::StorageFolder(),
                                         Application::Identifier(), SimulatedDevice::VersionCode());
    const std::string sha256 = Application::SettingText("obbSha256");
    StagedExpansion::Finish(path, sha256);
    if (!Files::Exists(path))
        return;
    ShippedContent::Mount(path);
    // A pack puts its settings in place before its expansion file, so settings that still name the hash read at
    // start, once the file is open, mean that the open file goes with them.
    const std::string settings = Application::SettingsPath();
    if (Json::ReadOptionalFile(settings)["obbSha256"].ToText() != sha256)
        throw Error("the content changed while the game started: '{}' is no longer what the start read, and '{}' "
                    "may not go with what it read; start the game again",
                    settings, path);
}

} // namespace qx
