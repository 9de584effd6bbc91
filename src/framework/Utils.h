#pragma once

#include "engine/scene/SceneObject.h"

namespace qx {

/// The scripts' scene helpers.
class Utils {
public:
    /// The fields are read as UTC. Only the low 32 bits are kept, so dates after January 2038 wrap.
    static int ToUnixTimestamp(int year, int month, int day, int hour, int min, int sec);

    /// The child's whole subtree takes the parent's layer.
    static void AddChildAndReset(SceneObject& parent, SceneObject& child);

    /// Puts `go` at its new parent's origin, unrotated; it alone takes the parent's layer.
    static void StandardizeWithoutScale(SceneObject& go, Transform* parent, bool isRetainWorldPos);
    static void Standardize(SceneObject& go, Transform* parent, bool isRetainWorldPos);

    static void RestTransform(SceneObject& go);
    static void SetLayer(SceneObject* parent, int layer, bool includeChildren);

    /// The pixels that the on-screen keyboard covers; 0 where there is none.
    static int GetKeyboardHeight();
};

} // namespace qx
