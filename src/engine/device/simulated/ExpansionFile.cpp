#include "engine/device/simulated/ExpansionFile.h"

#include "engine/assets/ShippedContent.h"
#include "engine/assets/StagedExpansion.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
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
    StagedExpansion::Finish(path, Application::SettingText("obbSha256"));
    if (Files::Exists(path))
        ShippedContent::Mount(path);
}

} // namespace qx
