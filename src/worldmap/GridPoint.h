#pragma once

#include <compare>
#include <cstddef>

namespace qx {

/// The coordinates of a grid or a cell. (0, 0) is the map's top corner; x grows down to the left, y down to the right.
struct GridPoint {
    int x = 0;
    int y = 0;

    /// Whether it is one of `side` x `side` points.
    bool IsWithin(int side) const { return x >= 0 && x < side && y >= 0 && y < side; }

    /// Its place in a layer file of `side` x `side` bytes.
    std::size_t OffsetIn(int side) const { return x + static_cast<std::size_t>(y) * side; }

    auto operator<=>(const GridPoint&) const = default; // NOLINT(modernize-use-nullptr): the compiler's own 0.
};

} // namespace qx
