#include "engine/net/SocketIoPacket.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace qx {
namespace {

std::string_view Take(std::string_view& text, std::size_t length) {
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeDigits(std::string_view& text) {
    return Take(text, text.find_first_not_of("0123456789"));
}

/// The first element of the array, a text or a number, read without looking at the rest.
std::string EventNameOf(std::string_view json) {
    if (Take(json, 1) != "[")
        throw FormatError("an event is not an array");
    std::size_t end = 0;
    for (bool isQuoted = false; end < json.size() && (isQuoted || (json[end] != ',' && json[end] != ']')); ++end) {
        if (json[end] == '\\')
            ++end;
        else if (json[end] == '"')
            isQuoted = !isQuoted;
    }
    const std::optional<Value> name = Json::TryParse(json.substr(0, end));
    if (!name || !(name->IsText() || name->IsNumber()))
        throw FormatError("an event has no name");
    return name->ToText();
}

} // namespace

SocketIoPacket SocketIoPacket::Parse(std::string_view text) {
    const std::optional<int> kind = ParseInteger<int>(Take(text, 1));
    if (!kind || *kind > static_cast<int>(Kind::BinaryAck))
        throw FormatError("a packet is of no known kind");
    SocketIoPacket packet{.kind = static_cast<Kind>(*kind)};

    if (packet.kind == Kind::BinaryEvent || packet.kind == Kind::BinaryAck) {
        const auto count = ParseInteger<std::size_t>(TakeDigits(text));
        if (!count || *count > MOST_ATTACHMENTS || Take(text, 1) != "-")
            throw FormatError("a packet does not announce from 0 to {} attachments", MOST_ATTACHMENTS);
        packet.attachmentCount = *count;
    }
    if (text.starts_with('/')) {
        packet.nameSpace = Take(text, text.find(','));
        Take(text, 1);
    }
    packet.id = ParseInteger<std::uint64_t>(TakeDigits(text));
    packet.json = text;
    if (packet.kind == Kind::Event || packet.kind == Kind::BinaryEvent)
        packet.eventName = EventNameOf(text);
    return packet;
}

} // namespace qx
