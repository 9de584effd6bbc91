#pragma once

#include "engine/core/Sole.h"
#include "engine/scene/Component.h"

namespace qx {

class WebSocket;

/// Updates every open script socket once a frame, and keeps it alive until it is closed.
class WebSocketPump final : public Component {
public:
    /// The first call puts the pump on the start-up component's scene object.
    static void AddWebSocket(const std::shared_ptr<WebSocket>& socket);
    static void RemoveWebSocket(const std::shared_ptr<WebSocket>& socket);

private:
    void OnFrame() override;

    static inline SoleHandle<WebSocketPump> s_Instance;
    static inline Immortal<std::vector<std::shared_ptr<WebSocket>>> _sockets;
};

} // namespace qx
