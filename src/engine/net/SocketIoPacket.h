#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx {

/// One Socket.IO packet. Its arguments stay JSON text: nothing decodes them.
struct SocketIoPacket {
    enum class Kind { Connect, Disconnect, Event, Ack, Error, BinaryEvent, BinaryAck };

    static constexpr std::size_t MOST_ATTACHMENTS = 1000;

    /// Reads `kind[attachments-][/namespace,][id][json]`; throws a FormatError.
    static SocketIoPacket Parse(std::string_view text);

    /// The same into this packet, which forgets what it held but keeps its room, so that reading one packet after
    /// another allocates nothing once warm. After a FormatError it holds nothing of use.
    void Read(std::string_view text);
    /// Adds the next attachment.
    void Attach(std::string_view bytes);

    bool IsComplete() const { return attachments.size() == attachmentCount; }
    bool IsDefaultNamespace() const { return nameSpace == "/"; }

    Kind kind = Kind::Event;
    std::string nameSpace = "/";
    std::optional<std::uint64_t> id;
    std::string eventName;
    std::string json;
    std::size_t attachmentCount = 0;
    std::vector<std::string> attachments; ///< They follow the text, one binary message each.

private:
    std::vector<std::string> m_Room; ///< The emptied attachments of packets read before.
};

} // namespace qx
