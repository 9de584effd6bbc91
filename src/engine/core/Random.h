#pragma once

#include <cstdint>

namespace qx {

/// The generator that all engine-side draws share. With the same seed it gives the same numbers on every platform.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);

    /// Between `min` and `max`.
    static float Range(float min, float max);
};

} // namespace qx
