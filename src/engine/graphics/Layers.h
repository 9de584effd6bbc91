#pragma once

#include <string_view>

namespace qx {

/// The scene layers' names, from runtime/layers.json.
class Layers {
public:
    /// Throws for a name that no layer has.
    static int FromName(std::string_view name);

    /// Throws for a number that is no layer.
    static int Checked(int layer);
};

} // namespace qx
