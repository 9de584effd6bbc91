#include "engine/core/Random.h"

#include <random>

namespace qx {
namespace {

// The standard fixes this engine's numbers, but not what its distributions make of them.
std::mt19937 s_Generator;

} // namespace

void Random::Seed(std::uint32_t seed) {
    s_Generator.seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(s_Generator() * span >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * static_cast<float>(s_Generator() >> 8) / (1 << 24);
}

} // namespace qx
