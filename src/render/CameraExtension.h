#pragma once

#include "engine/graphics/Camera.h"

namespace qx {

/// Switches the layers that a camera shows. Layers count modulo 32, and a null camera is skipped.
class CameraExtension {
public:
    static void ColseAllCullingMask(Camera* camera);
    static void CloseCullingMask(Camera* camera, const std::vector<int>& layers);
    static void OpenCullingMask(Camera* camera, const std::vector<int>& layers);
};

} // namespace qx
