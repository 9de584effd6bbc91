/*
 * Converts between Euler angles in degrees and quaternions.
 */
#include "engine/core/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace qx {

Quaternion FromEulerAngles(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    // The rightmost factor turns first, and ToEulerAngles must extract in this same YXZ order.
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEulerAngles(Quaternion rotation) {
    Vector3 angles;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
    // Wraps each angle: -90 becomes 270 and 360 becomes 0.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

} // namespace qx
