#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

/// The world is left-handed: x points right, y up and z forward, away from an unrotated camera.
namespace qx {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

/// The rotation by the given degrees about z, then x, then y.
Quaternion FromEulerAngles(Vector3 degrees);

/// The inverse of FromEulerAngles, each angle in [0, 360).
Vector3 ToEulerAngles(Quaternion rotation);

/// Describes the small float values to the script bindings and the JSON mapper. The first `required` floats must be
/// given; the others keep the value's default.
struct FloatLayout {
    const char* name;
    int count;
    int required;
    std::array<const char*, 4> keys;
};

template <class T>
inline constexpr FloatLayout FLOAT_LAYOUT{};
template <>
inline constexpr FloatLayout FLOAT_LAYOUT<Vector2>{"Vector2", 2, 2, {"x", "y"}};
template <>
inline constexpr FloatLayout FLOAT_LAYOUT<Vector3>{"Vector3", 3, 2, {"x", "y", "z"}};
template <>
inline constexpr FloatLayout FLOAT_LAYOUT<Vector4>{"Vector4", 4, 2, {"x", "y", "z", "w"}};
template <>
inline constexpr FloatLayout FLOAT_LAYOUT<Quaternion>{"Quaternion", 4, 4, {"x", "y", "z", "w"}};
template <>
inline constexpr FloatLayout FLOAT_LAYOUT<Color>{"Color", 4, 3, {"r", "g", "b", "a"}};
template <>
inline constexpr FloatLayout FLOAT_LAYOUT<Rect>{"Rect", 4, 4, {"x", "y", "width", "height"}};

template <class T>
concept FloatTuple = (FLOAT_LAYOUT<T>.count > 0);

} // namespace qx
