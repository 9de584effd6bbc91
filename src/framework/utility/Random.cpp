/*
 * Serves scripts with random numbers from a single generator. Integers, booleans and bytes all go
 * through Draw, which checks the bounds, while doubles come straight from the generator. Every
 * draw advances the same sequence, so an added call changes the results of later ones.
 */
#include "framework/utility/Random.h"

#include "engine/core/Random.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx::Utility {
namespace {

// Built on first use and shared by all callers; nothing here locks it while drawing.
RandomGenerator& RandomInst() {
    static RandomGenerator generator;
    return generator;
}

int Draw(int minValue, int maxValue) {
    // Equal bounds pass on to Range. GetRandom(-1) throws, as its lower bound is 0.
    if (minValue > maxValue)
        throw ArgumentError("the upper bound {} is out of range: it lies below {}", maxValue, minValue);
    return RandomInst().Range(minValue, maxValue);
}

} // namespace

int Random::GetRandom() {
    QX_HOOK_STATIC(Random, GetRandom);
    return Draw(0, std::numeric_limits<int>::max());
}

int Random::GetRandom(int maxValue) {
    QX_HOOK_STATIC(Random, GetRandom, maxValue);
    return Draw(0, maxValue);
}

int Random::GetRandom(int minValue, int maxValue) {
    QX_HOOK_STATIC(Random, GetRandom, minValue, maxValue);
    return Draw(minValue, maxValue);
}

double Random::GetRandomDouble() {
    QX_HOOK_STATIC(Random, GetRandomDouble);
    return RandomInst().Fraction();
}

bool Random::GetRandomBool() {
    QX_HOOK_STATIC(Random, GetRandomBool);
    // The bound 2 is left out, so the draw is 0 or 1.
    return Draw(0, 2) == 1;
}

void Random::GetRandomBytes(ByteArray& buffer) {
    QX_HOOK_STATIC(Random, GetRandomBytes, buffer);
    // One draw for each byte, from 0 to 255; an empty buffer leaves the sequence where it was.
    for (std::uint8_t& byte : buffer.data)
        byte = static_cast<std::uint8_t>(Draw(0, 256));
}

} // namespace qx::Utility

namespace qx {

QX_CLASS(Utility::Random, "qx.Utility.Random") {
    // The overloads share a script name, and Pick selects each by its parameter types.
    c.Static<Pick<>(&Utility::Random::GetRandom)>("GetRandom");
    c.Static<Pick<int>(&Utility::Random::GetRandom)>("GetRandom");
    c.Static<Pick<int, int>(&Utility::Random::GetRandom)>("GetRandom");
    c.Static<&Utility::Random::GetRandomDouble>("GetRandomDouble");
    c.Static<&Utility::Random::GetRandomBool>("GetRandomBool");
    c.Static<&Utility::Random::GetRandomBytes>("GetRandomBytes");
}

} // namespace qx
