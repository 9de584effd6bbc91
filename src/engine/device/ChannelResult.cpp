/*
 * Turns a JSON reply into a ChannelResult and registers the result and its error for stored data
 * and for scripts.
 */
#include "engine/device/ChannelResult.h"

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/script/Registry.h"

namespace qx {

// Code 404 with "gone" gives "404::gone"; a message that already starts with the code is returned
// unchanged.
std::string ChannelError::FullMessage() const {
    const std::string code = std::to_string(m_code);
    return m_message.starts_with(code) ? m_message : code + "::" + m_message;
}

// A FormatError does not reach the caller: it is logged and kept in `m_error` under the code
// GENERAL.
void ChannelResult::Read(std::string_view json) {
    try {
        // The parser's own message would quote the text, which may hold tokens.
        const std::optional<Value> reply = Json::TryParse(json);
        if (!reply)
            throw FormatError("it is not JSON");
        Mapper::ReadMembers(*reply, *this);
    } catch (const FormatError& error) {
        m_error =
            std::make_shared<ChannelError>(ChannelError::GENERAL, fmt::format("unreadable reply: {}", error.what()));
        Console::Error("[SDK] {}", m_error->m_message);
    }
}

QX_CLASS(ChannelError, "qx.ChannelError") {
    // Stored names are keys of the data, so they must match it; the capitalised names below are
    // those that scripts use.
    c.Stored<&ChannelError::m_code>("m_code");
    c.Stored<&ChannelError::m_message>("m_message");
    c.ReadOnlyField<&ChannelError::m_code>("Code");
    c.ReadOnlyField<&ChannelError::m_message>("Message");
    c.Property<&ChannelError::FullMessage>("FullMessage");
}

QX_CLASS(ChannelResult, "qx.ChannelResult") {
    c.Stored<&ChannelResult::m_error>("m_error");
    c.Stored<&ChannelResult::m_requestId>("m_requestId");
    c.Property<&ChannelResult::IsSucceeded>("IsSucceeded");
    c.Property<&ChannelResult::IsFailed>("IsFailed");
    // The same test as IsFailed under a second name.
    c.Property<&ChannelResult::IsFailed>("HasError");
    c.Property<&ChannelResult::GetError>("Error");
    c.ReadOnlyField<&ChannelResult::m_requestId>("RequestId");
}

} // namespace qx
