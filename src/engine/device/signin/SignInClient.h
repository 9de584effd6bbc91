#pragma once

#include "engine/core/Signal.h"
#include "engine/device/WaitingList.h"

#include <optional>

namespace qx {

struct SignInPlayer {
    std::string id, alias, displayName;
};

enum class PlayerState { SignedOut, SignedIn };

struct PlayerInfo {
    PlayerState state = PlayerState::SignedOut;
    std::optional<SignInPlayer> player;
};

/// What the clients of all identity services share: the signed-in player, and one flow at a time. Main thread only.
class SignInClient : public Object {
public:
    /// Joins the running flow, or starts one.
    void SignIn(const ResultCallback<>& callback) {
        if (m_SigningIn.Join(callback))
            StartSingInFlow([self = SharedFrom(this)](const auto& result) { self->m_SigningIn.Answer(result); });
    }

    virtual void SignOut(const ResultCallback<>& callback) = 0;

    const PlayerInfo& GetPlayerInfo() const { return m_PlayerInfo; }

    Signal<> onPlayerUpdated;

protected:
    virtual void StartSingInFlow(const ResultCallback<>& callback) = 0;

    void SetPlayerInfo(PlayerInfo info) {
        m_PlayerInfo = std::move(info);
        onPlayerUpdated.Emit();
    }

private:
    PlayerInfo m_PlayerInfo;
    WaitingList<> m_SigningIn;
};

} // namespace qx
