#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace qx {

/// A colour of four bytes. To scripts it is an object, which tells it from the table that a Color is.
class Color32 final : public Object {
public:
    Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    std::uint8_t r, g, b, a;
};

} // namespace qx
