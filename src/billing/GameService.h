#pragma once

#include "billing/signin/IGameGeneral.h"
#include "engine/core/Sole.h"

#include <memory>

namespace qx {

/// Owns the sign-in client of the build's channel, which its first use makes.
class GameService {
public:
    /// Always a SignInClient too.
    static std::shared_ptr<IGameGeneral> Client();

    static ChannelType GetChannelType();

    /// Whether Sign in with Apple can be offered.
    static bool IsAppleId();

private:
    /// Makes the channel's client on first use.
    static const std::shared_ptr<IGameGeneral>& InstallClient();

    static inline Sole<IGameGeneral> s_Client;
};

} // namespace qx
