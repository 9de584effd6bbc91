#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// Hands the text of an animation's event to a callback.
class AnimatorEvent final : public Component {
public:
    void Event(const std::string& text);

    std::function<void(std::string)> onEvent;
};

} // namespace qx
