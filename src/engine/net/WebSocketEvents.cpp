/*
 * Shows scripts the three objects that a connection's listeners receive: a message, an error and a
 * closure. Fields are exposed read-only, and a message's other properties are worked out from its
 * text flag and payload at each reading.
 */
#include "engine/net/WebSocketEvents.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(WebSocketMessage, "Engine.WebSocketMessage") {
    // An empty text message gives an empty string, a binary one gives none; RawData serves both
    // kinds.
    c.Property("Data", [](WebSocketMessage& self) {
        return self.isText ? std::optional<std::string_view>(self.payload) : std::nullopt;
    });
    c.Property("RawData", [](WebSocketMessage& self) { return AsBytes(self.payload); });
    c.ReadOnlyField<&WebSocketMessage::isText>("IsText");
    c.Property("IsBinary", [](WebSocketMessage& self) { return !self.isText; });
    c.Property("IsPing", [](WebSocketMessage&) { return false; }); // The client answers pings by itself.
}

QX_CLASS(WebSocketError, "Engine.WebSocketError") {
    c.ReadOnlyField<&WebSocketError::message>("Message");
    c.ReadOnlyField<&WebSocketError::cause>("Exception");
}

QX_CLASS(WebSocketClosure, "Engine.WebSocketClosure") {
    c.ReadOnlyField<&WebSocketClosure::code>("Code");
    c.ReadOnlyField<&WebSocketClosure::reason>("Reason");
    c.ReadOnlyField<&WebSocketClosure::wasClean>("WasClean");
}

} // namespace qx
