/*
 * Changes parts of a transform's local placement. The position is written as a whole, so each axis
 * setter reads back the axes that it must keep and writes all three.
 */
#include "framework/extension/TransformExtension.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void TransformExtension::SetLocalX(Transform& trans, float x) {
    QX_HOOK_STATIC(TransformExtension, SetLocalX, trans, x);
    trans.SetLocalPosition({x, trans.LocalPosition().y, trans.LocalPosition().z});
}

void TransformExtension::SetLocalY(Transform& trans, float y) {
    QX_HOOK_STATIC(TransformExtension, SetLocalY, trans, y);
    trans.SetLocalPosition({trans.LocalPosition().x, y, trans.LocalPosition().z});
}

void TransformExtension::SetLocalZ(Transform& trans, float z) {
    QX_HOOK_STATIC(TransformExtension, SetLocalZ, trans, z);
    trans.SetLocalPosition({trans.LocalPosition().x, trans.LocalPosition().y, z});
}

void TransformExtension::SetLocalXY(Transform& trans, float x, float y) {
    QX_HOOK_STATIC(TransformExtension, SetLocalXY, trans, x, y);
    trans.SetLocalPosition({x, y, trans.LocalPosition().z});
}

void TransformExtension::ResetLocal(Transform& trans) {
    QX_HOOK_STATIC(TransformExtension, ResetLocal, trans);
    trans.SetLocalPosition(Vector3(0));
    trans.SetLocalScale(Vector3(1));
    trans.SetLocalEulerAngles(Vector3(0));
}

void TransformExtension::ResetParent(Transform& trans, Transform* parent) {
    QX_HOOK_STATIC(TransformExtension, ResetParent, trans, parent);
    trans.SetParent(parent, false);
    // The reset comes last, so position 0, scale 1 and rotation 0 count from the new parent and
    // replace whatever local values the move left.
    ResetLocal(trans);
}

QX_CLASS(TransformExtension, "TransformExtension") {}

} // namespace qx
