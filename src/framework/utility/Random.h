#pragma once

#include "engine/script/ByteArray.h"

namespace qx::Utility {

/// The scripts' generator, apart from the engine's. Upper bounds are not included. Main thread only.
class Random {
public:
    static int GetRandom();
    static int GetRandom(int maxValue);
    static int GetRandom(int minValue, int maxValue);
    static double GetRandomDouble();
    static bool GetRandomBool();
    static void GetRandomBytes(ByteArray& buffer);
};

} // namespace qx::Utility
