/*
 * Supplies the default priority of 0; managers that keep it stay in creation order.
 */
#include "framework/FrameworkManager.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

int FrameworkManager::Priority() const {
    QX_HOOK(FrameworkManager, Priority);
    return 0;
}

QX_CLASS(FrameworkManager, "qx.FrameworkManager") {}

} // namespace qx
