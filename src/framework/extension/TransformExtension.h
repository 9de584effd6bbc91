/*
 * Declares static helpers that overwrite parts of a transform's local placement in place and
 * return nothing.
 */
#pragma once

#include "engine/scene/Transform.h"

namespace qx {

class TransformExtension {
public:
    static void SetLocalX(Transform& trans, float x);
    static void SetLocalY(Transform& trans, float y);
    static void SetLocalZ(Transform& trans, float z);
    static void SetLocalXY(Transform& trans, float x, float y);

    /// No offset, no scaling, no rotation.
    static void ResetLocal(Transform& trans);
    // The former world placement is not kept.
    static void ResetParent(Transform& trans, Transform* parent);
};

} // namespace qx
