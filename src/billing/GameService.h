#pragma once

#include "billing/signin/IGameGeneral.h"

#include <memory>

namespace qx {

/// Owns the sign-in client of the build's channel, which its first use makes.
class GameService {
public:
    /// Always a SignInClient too, and installed as the current one.
    static std::shared_ptr<IGameGeneral> Client();

    static ChannelType GetChannelType();

    /// Whether Sign in with Apple can be offered.
    static bool IsAppleId();

private:
    /// Makes the channel's client on first use and makes it the current SignInClient.
    static void InstallClient();

    static inline std::shared_ptr<IGameGeneral> s_Client;
};

} // namespace qx
