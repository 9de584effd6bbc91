/*
 * Gives scripts the archive suffix as a read-only value and the three mode flags as ordinary
 * fields.
 */
#include "resources/ResConst.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(ResConst, "qx.ResConst") {
    c.ReadOnlyField<&ResConst::BundleSuffix>("BundleSuffix");
    c.Field<&ResConst::IsEditorMode>("IsEditorMode");
    c.Field<&ResConst::IsDebugOptional>("IsDebugOptional");
    c.Field<&ResConst::IsLoadStreamingOnly>("IsLoadStreamingOnly");
}

} // namespace qx
