#include "engine/scene/Component.h"
#include "engine/script/Registry.h"

namespace qx {

/// Marks a trap in the scene. Soldiers go by its tag.
class ParkourBlockTrap final : public Component {};

QX_CLASS(ParkourBlockTrap, "qx.ParkourBlockTrap", Component) {}

} // namespace qx
