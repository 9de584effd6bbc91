#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// Ticks the chat library once a frame.
class ChatClientPump final : public Component {
    void OnFrame() override;
};

} // namespace qx
