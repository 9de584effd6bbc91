#pragma once

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Type.h"

namespace qx {

/// Its random draws come from the engine's shared generator.
class ArrayExtension {
public:
    template <class T>
    static std::vector<T> Merge(std::vector<T> array1, const std::vector<T>& array2) {
        array1.insert(array1.end(), array2.begin(), array2.end());
        return array1;
    }

    /// Null stays null; any other element that is no T is an error.
    template <class T>
    static std::vector<T*> To(const std::vector<Object*>& array) {
        std::vector<T*> converted;
        for (Object* element : array)
            if (!converted.emplace_back(dynamic_cast<T*>(element)) && element)
                throw ArgumentError("cannot cast a {} to a {}", element->GetType().Name(), FullName(typeid(T)));
        return converted;
    }

    /// Swaps each element in turn with any element, so not all orders are equally likely; seeded runs rely on it.
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        for (auto element = array.begin(); element != array.end(); ++element)
            std::iter_swap(element, array.begin() + RandomIndex(array));
    }

    template <class T>
    static T GetRandom(const std::vector<T>& array) {
        if (array.empty())
            throw ArgumentError("cannot draw an element from an empty array");
        return array[RandomIndex(array)];
    }

private:
    static int RandomIndex(const auto& array) { return Random::Range(0, static_cast<int>(array.size())); }
};

} // namespace qx
