/*
 * Turns lists of layer numbers into bit masks and clears or adds those bits in a camera's culling
 * mask.
 */
#include "render/CameraExtension.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

int MaskOf(const std::vector<int>& layers) {
    int mask = 0;
    // Layers 0 and 3 give 1 | 8 = 9, and 35 counts as 3. Repeated layers change nothing, and an
    // empty list gives 0, which leaves a camera's mask as it was.
    for (const int layer : layers)
        mask |= 1 << (layer & 31);
    return mask;
}

} // namespace

void CameraExtension::ColseAllCullingMask(Camera* camera) {
    QX_HOOK_STATIC(CameraExtension, ColseAllCullingMask, camera);
    if (camera)
        camera->SetCullingMask(0);
}

void CameraExtension::CloseCullingMask(Camera* camera, const std::vector<int>& layers) {
    QX_HOOK_STATIC(CameraExtension, CloseCullingMask, camera, layers);
    // Only the listed bits are cleared: 13 without layers 0 and 3 leaves 4.
    if (camera)
        camera->SetCullingMask(camera->CullingMask() & ~MaskOf(layers));
}

void CameraExtension::OpenCullingMask(Camera* camera, const std::vector<int>& layers) {
    QX_HOOK_STATIC(CameraExtension, OpenCullingMask, camera, layers);
    if (camera)
        camera->SetCullingMask(camera->CullingMask() | MaskOf(layers));
}

QX_CLASS(CameraExtension, "CameraExtension") {}

} // namespace qx
