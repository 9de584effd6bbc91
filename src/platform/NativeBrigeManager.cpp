#include "platform/NativeBrigeManager.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(NativeBrigeManager, "NativeBrigeManager", Component) {}

} // namespace qx
