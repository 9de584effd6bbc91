#pragma once

#include "billing/signin/IGameGeneral.h"
#include "engine/device/signin/PlatformSignInClient.h"

namespace qx {

/// Game Center for the type AppStore, Sign in with Apple for the type AppleID.
class GameIOSOfficial final : public GameCenterClient, public IGameGeneral {
public:
    void Login(ChannelType type, const Callback& callback) override;

    /// The callback of the latest Sign in with Apple request. It gets the answers to earlier ones too.
    static inline Callback LoginCallback;

private:
    void SignInWithGameCenter(const Callback& callback);
    void SignInWithApple(const Callback& callback);
};

class AuthorizationDelegate final : public IAuthorizationDelegate {
public:
    void DidCompleteWithAuthorization(const AppleIdCredential& credential) override;
    void DidCompleteWithError(const std::shared_ptr<ChannelError>& error) override;
};

} // namespace qx
