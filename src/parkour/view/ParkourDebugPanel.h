#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// Buttons that respawn the squad with any picture of the picture table, and stop it.
class ParkourDebugPanel final : public Component {
public:
    std::string type = "1", age = "1", civi = "Europe";

private:
    void OnGui() override;
};

} // namespace qx
