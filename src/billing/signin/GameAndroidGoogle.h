#pragma once

#include "billing/signin/IGameGeneral.h"
#include "engine/device/signin/PlatformSignInClient.h"

namespace qx {

/// Google sign-in, with an ID token for the client of the setting "googleServerClientId".
class GameAndroidGoogle final : public GoogleSignInClient, public IGameGeneral {
public:
    GameAndroidGoogle();

    void Login(ChannelType type, const Callback& callback) override;

private:
    void DoLogin(const Callback& callback);
};

} // namespace qx
