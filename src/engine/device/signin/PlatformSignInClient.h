#pragma once

#include "engine/device/signin/PlatformAccounts.h"

namespace qx {

/// The sign-in client of one of the system's own identity services.
class PlatformSignInClient : public SignInClient {
public:
    /// The player stays signed in when the service refuses.
    void SignOut(const ResultCallback<>& callback) override;

    /// The signed-in player's ID token, if the service gave one.
    const std::optional<std::string>& IdToken() const { return m_IdToken; }

protected:
    virtual void Authenticate(ResultCallback<AccountResult> callback) = 0;

private:
    void StartSingInFlow(const ResultCallback<>& callback) final;

    std::optional<std::string> m_IdToken;
};

class GoogleSignInClient : public PlatformSignInClient {
public:
    /// The OAuth web client to which ID tokens are issued.
    static inline std::string s_ServerClientId;

private:
    void Authenticate(ResultCallback<AccountResult> callback) override;
};

class GameCenterClient : public PlatformSignInClient {
    void Authenticate(ResultCallback<AccountResult> callback) override;
};

/// Signs in the test player of the setting "editorPlayer".
class EditorSignInClient : public PlatformSignInClient {
    void Authenticate(ResultCallback<AccountResult> callback) override;
};

} // namespace qx
