#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qx {

struct WebSocketMessage final : Object {
    bool isText = true;
    std::string payload; ///< Valid UTF-8 when it is text.
};

struct WebSocketError final : Object {
    std::string message;
    std::optional<std::string> cause;
};

struct WebSocketClosure final : Object {
    static constexpr std::uint16_t NO_STATUS = 1005; ///< The close frame named no code.
    static constexpr std::uint16_t ABNORMAL = 1006;  ///< The connection failed or was lost.

    std::uint16_t code = ABNORMAL;
    std::string reason;
    bool wasClean = false; ///< The closing handshake was completed.
};

/// The listeners of one connection; any may be empty. They are called one at a time on the thread that runs it, and
/// dropped there, possibly after the client is gone: they must own what they touch.
struct WebSocketEvents {
    std::function<void()> onOpen;
    std::function<void(std::shared_ptr<WebSocketMessage>)> onMessage;

    /// A send failed on the wire, or another listener threw.
    std::function<void(std::shared_ptr<WebSocketError>)> onError;

    /// Once and last, however the connection ends. It is all that a failed attempt to connect raises.
    std::function<void(std::shared_ptr<WebSocketClosure>)> onClose;
};

} // namespace qx
