/*
 * Draws numbers from the raw 32-bit engine output with its own arithmetic.
 */
#include "engine/core/Random.h"

#include "engine/core/Application.h"

#include <chrono>

namespace qx {
namespace {

std::uint32_t TickCount() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch() /
                                      std::chrono::milliseconds(1));
}

} // namespace

RandomGenerator::RandomGenerator() : RandomGenerator(Application::Options().seed.value_or(TickCount())) {}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Taken in 64 bits, since max - min can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw down by 2^32: with a span of 10, a draw of 2^31 gives min + 5.
    return static_cast<int>(min + static_cast<std::int64_t>(m_Engine() * span >> 32));
}

float RandomGenerator::Range(float min, float max) {
    // A float holds 24 bits exactly.
    return min + (max - min) * static_cast<float>(m_Engine() >> 8) / (1 << 24);
}

double RandomGenerator::Fraction() {
    // Drawn in its own statement to fix the order of the two draws.
    const std::uint64_t high = m_Engine();
    return static_cast<double>(high << 21 | m_Engine() >> 11) * 0x1p-53;
}

} // namespace qx
