#pragma once

#include "engine/device/ChannelResult.h"

#include <optional>

namespace qx {

/// What the game reads of the channel SDK's player record.
struct ChannelPlayer {
    std::string m_PlayerId, m_DisplayName;
    std::string m_Title; ///< The channel's own player object, as JSON text.
};

class ChannelPlayerResult final : public ChannelResult {
public:
    /// Nothing when the reply carries no player; a FormatError when it cannot be read.
    std::optional<ChannelPlayer> GetPlayer() const;

    std::string m_ObjectJSON;
};

} // namespace qx
