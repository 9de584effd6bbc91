/*
 * Cuts a packet's text into fields from the front: each step removes what it has read from one
 * view, so the order of the steps is the wire format. What remains is stored as undecoded JSON, of
 * which only an event's name is looked at. Attach then adds the binary messages, in strings that
 * Read keeps from earlier packets.
 */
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

// Empty without a leading digit; when all is digits, npos makes Take consume the rest.
std::string_view TakeDigits(std::string_view& text) {
    return Take(text, text.find_first_not_of("0123456789"));
}

/// The first element of the array, a text or a number, read without looking at the rest.
std::string EventNameOf(std::string_view json) {
    if (Take(json, 1) != "[")
        throw FormatError("an event is not an array");
    // Stops at the first comma or bracket outside quotes: for `"a,b",1]` at 5, just after the
    // quoted text. A backslash skips the character behind it, so an escaped quote does not end the
    // text; as the last character it pushes `end` one past the size, which substr clamps.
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
    SocketIoPacket packet;
    packet.Read(text);
    return packet;
}

void SocketIoPacket::Read(std::string_view text) {
    constexpr std::size_t MOST_KEPT = 64 << 10; // Bytes of one attachment's room: a rare large one is let go.
    for (std::string& attachment : attachments)
        if (attachment.capacity() <= MOST_KEPT)
            m_Room.push_back(std::move(attachment));
    attachments.clear();
    attachmentCount = 0;
    eventName.clear();

    const std::optional<int> number = ParseInteger<int>(Take(text, 1));
    if (!number || *number > static_cast<int>(Kind::BinaryAck))
        throw FormatError("a packet is of no known kind");
    kind = static_cast<Kind>(*number);

    if (kind == Kind::BinaryEvent || kind == Kind::BinaryAck) {
        const auto count = ParseInteger<std::size_t>(TakeDigits(text));
        if (!count || *count > MOST_ATTACHMENTS || Take(text, 1) != "-")
            throw FormatError("a packet does not announce from 0 to {} attachments", MOST_ATTACHMENTS);
        attachmentCount = *count;
    }
    // In `51-/chat,7["x"]` the name is /chat, the id 7 and the JSON `["x"]`. Without a comma the
    // name takes all the rest, leaving the id null and the JSON empty.
    if (text.starts_with('/')) {
        nameSpace.assign(Take(text, text.find(',')));
        Take(text, 1);
    } else {
        nameSpace.assign("/");
    }
    id = ParseInteger<std::uint64_t>(TakeDigits(text));
    json.assign(text);
    if (kind == Kind::Event || kind == Kind::BinaryEvent)
        eventName = EventNameOf(text);
}

void SocketIoPacket::Attach(std::string_view bytes) {
    if (m_Room.empty())
        m_Room.emplace_back();
    attachments.push_back(std::move(m_Room.back()));
    m_Room.pop_back();
    attachments.back().assign(bytes);
}

} // namespace qx
