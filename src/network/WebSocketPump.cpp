#include "network/WebSocketPump.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "network/WebSocket.h"
#include "startup/StartUp.h"

#include <algorithm>

namespace qx {

void WebSocketPump::AddWebSocket(const std::shared_ptr<WebSocket>& socket) {
    QX_HOOK_STATIC(WebSocketPump, AddWebSocket, socket);
    if (!s_Instance)
        s_Instance = StartUp::Instance->GetSceneObject().Attach<WebSocketPump>();
    if (std::ranges::find(*_sockets, socket) == _sockets->end())
        _sockets->push_back(socket);
}

void WebSocketPump::RemoveWebSocket(const std::shared_ptr<WebSocket>& socket) {
    QX_HOOK_STATIC(WebSocketPump, RemoveWebSocket, socket);
    std::erase(*_sockets, socket);
}

void WebSocketPump::OnFrame() {
    QX_HOOK(WebSocketPump, OnFrame);
    // Callbacks open and close sockets meanwhile; one that moves into a closed one's place waits for the next frame.
    for (std::size_t i = 0; i < _sockets->size(); ++i)
        std::shared_ptr((*_sockets)[i])->Update();
}

QX_CLASS(WebSocketPump, "qx.WebSocketPump", Component) {}

} // namespace qx
