#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// Puts the sprites of a level map, its children, into depth order.
class FormatPVEMapOrder final : public Component {
public:
    /// What is higher on the screen goes further back. The whole map moves to the levels' layer.
    void FormatOrder();
};

} // namespace qx
