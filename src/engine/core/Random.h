#pragma once

#include <cstdint>
#include <random>

namespace qx {

/// With the same seed it gives the same numbers on every platform.
class RandomGenerator {
public:
    /// Seeded by the player's --seed, else by the system's millisecond tick count.
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed) : m_Engine(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);

    /// Between `min` and `max`.
    float Range(float min, float max);

    /// From 0 up to but not including 1.
    double Fraction();

private:
    std::mt19937 m_Engine; ///< The standard fixes its numbers, but not what the distributions make of them.
};

/// The generator that all engine-side draws share.
class Random {
public:
    static void Seed(std::uint32_t seed) { s_Shared = RandomGenerator(seed); }
    static int Range(int min, int max) { return s_Shared.Range(min, max); }
    static float Range(float min, float max) { return s_Shared.Range(min, max); }

private:
    static inline RandomGenerator s_Shared{0};
};

} // namespace qx
