#pragma once

#include "billing/ChannelType.h"

#include <functional>
#include <optional>
#include <string>

namespace qx {

/// How scripts sign in, whatever the channel.
class IGameGeneral {
public:
    /// Gets exactly one of the two: a short text, or the JSON object that describes the player.
    using Callback =
        std::function<void(const std::optional<std::string>& error, const std::optional<std::string>& json)>;

    virtual ~IGameGeneral() = default;

    /// Only the iOS client looks at `type`. The callback may be empty.
    virtual void Login(ChannelType type, const Callback& callback) = 0;
};

} // namespace qx
