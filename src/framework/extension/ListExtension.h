#pragma once

#include "engine/core/Random.h"

#include <optional>
#include <vector>

namespace qx {

class ListExtension {
public:
    /// Every order is equally likely, and one seed always gives one order.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<int> seed = {}) {
        RandomGenerator generator = seed ? RandomGenerator(*seed) : RandomGenerator();
        for (int count = static_cast<int>(list.size()); count >= 2; --count)
            std::iter_swap(list.begin() + generator.Range(0, count), list.begin() + count - 1);
    }
};

} // namespace qx
