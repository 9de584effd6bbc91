/*
 * Maps between screen pixels and the world, and draws the renderers that a camera shows to the
 * screen or to a texture. The mappings go through the size of the camera's target, so the same
 * point gives other results when targetTexture changes size. Shows decides which renderers get
 * into the draw lists, so a new culling mask has to invalidate them.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qx {

Camera* Camera::Main() {
    // A tagged camera wins at once, even one that draws to a texture. An untagged one is
    // remembered only if it draws to the screen and no earlier one was.
    Camera* first = nullptr;
    for (View* view : Running())
        if (auto* camera = dynamic_cast<Camera*>(view)) {
            if (camera->GetSceneObject().Tag() == "MainCamera")
                return camera;
            if (!first && !camera->targetTexture)
                first = camera;
        }
    return first;
}

void Camera::SetCullingMask(int mask) {
    if (std::exchange(m_CullingMask, mask) != mask)
        InvalidateLists();
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : Graphics::ScreenWidth();
}

int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : Graphics::ScreenHeight();
}

Matrix Camera::ViewProjection() const {
    const float aspect = PixelSize().x / PixelSize().y, top = orthographicSize, right = top * aspect;
    const Matrix projection = orthographic
                                  ? glm::orthoLH_NO(-right, right, -top, top, nearClip, farClip)
                                  : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    const Transform& transform = GetTransform();
    // The view half undoes the position first and then the rotation; the transform's scale plays
    // no part.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(transform.Rotation())), -transform.Position());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const float halfHeight = orthographic ? orthographicSize : point.z * std::tan(glm::radians(fieldOfView) / 2);
    // In a picture of 800 by 600 with orthographic size 5, the pixel (800, 600) gives (800, 600) /
    // 600 * 5, about (6.67, 5) units from the centre.
    const Vector2 across = (Vector2(point) * 2.f - PixelSize()) / PixelSize().y * halfHeight;
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(across, point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClip});
    // Orthographic rays run parallel. Perspective ones fan out, so a second point on the far plane
    // gives the direction.
    return {origin, orthographic ? Forward() : glm::normalize(ScreenToWorldPoint({point, farClip}) - origin)};
}

Vector2 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector4 clip = ViewProjection() * Vector4(point, 1);
    return (Vector2(clip) / clip.w + 1.f) / 2.f * PixelSize();
}

void Camera::Render() {
    // A lost target means no drawing at all, not a fall back to the screen.
    if (!GraphicsAsset::IsLost(targetTexture))
        Draw(targetTexture ? *targetTexture : Graphics::Screen(), ViewProjection(), clears ? &background : nullptr);
}

bool Camera::Shows(const Renderer& renderer) const {
    // The cast makes this a shift of unsigned bits; the default mask of -1 has all 32 of them set.
    return (static_cast<std::uint32_t>(m_CullingMask) >> renderer.GetSceneObject().Layer() & 1) != 0 &&
           !Canvas::Above(renderer);
}

QX_CLASS(Camera, "Engine.Camera", View) {
    c.Property<&Camera::Main>("main");
    c.StoredField<&Camera::orthographic>("orthographic");
    c.StoredField<&Camera::orthographicSize>("orthographicSize");
    c.StoredField<&Camera::fieldOfView>("fieldOfView");
    c.StoredField<&Camera::nearClip>("nearClip");
    c.StoredField<&Camera::farClip>("farClip");
    c.StoredField<&Camera::clears>("clears");
    c.StoredField<&Camera::background>("background");
    c.StoredProperty<&Camera::CullingMask, &Camera::SetCullingMask>("cullingMask");
    c.Field<&Camera::targetTexture>("targetTexture");
    c.Property<&Camera::PixelWidth>("pixelWidth");
    c.Property<&Camera::PixelHeight>("pixelHeight");
    c.Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint");
    c.Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint");
}

} // namespace qx
