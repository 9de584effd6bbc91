/*
 * Runs sign-in and sign-out for the system's identity services. A subclass supplies Authenticate;
 * the base stores the token and the player when it succeeds, then passes the result on. A failure
 * changes neither.
 */
#include "engine/device/signin/PlatformSignInClient.h"

#include "engine/core/Application.h"

namespace qx {

void PlatformSignInClient::StartSingInFlow(const ResultCallback<>& callback) {
    // Holding `self` keeps the client alive until the service answers, which may be frames later.
    Authenticate([self = SharedFrom(this), callback](const auto& result) {
        if (result->IsSucceeded()) {
            // Set before SetPlayerInfo, which emits onPlayerUpdated, so that a handler already
            // finds the new token.
            self->m_IdToken = result->idToken;
            self->SetPlayerInfo({PlayerState::SignedIn, result->player});
        }
        callback(result);
    });
}

void PlatformSignInClient::SignOut(const ResultCallback<>& callback) {
    PlatformAccounts::SignOut([self = SharedFrom(this), callback](const auto& result) {
        if (result->IsSucceeded()) {
            self->m_IdToken.reset();
            // A default PlayerInfo is SignedOut with no player.
            self->SetPlayerInfo({});
        }
        if (callback)
            callback(result);
    });
}

void GoogleSignInClient::Authenticate(ResultCallback<AccountResult> callback) {
    PlatformAccounts::SignInWithGoogle(s_ServerClientId, std::move(callback));
}

void GameCenterClient::Authenticate(ResultCallback<AccountResult> callback) {
    PlatformAccounts::SignInWithGameCenter(std::move(callback));
}

void EditorSignInClient::Authenticate(ResultCallback<AccountResult> callback) {
    const auto member = [](const char* name, const char* fallback) {
        const Value* value = Application::Setting("editorPlayer").Find(name);
        return value ? value->ToText() : fallback;
    };
    const auto result = std::make_shared<AccountResult>();
    result->player = {member("id", "editor-player"), member("alias", "tester"), member("displayName", "Tester")};
    // Answers inside the call. SignIn has put its caller on the waiting list by then, so the
    // answer still reaches it.
    callback(result);
}

} // namespace qx
