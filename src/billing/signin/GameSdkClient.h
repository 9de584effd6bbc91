#pragma once

#include "billing/sdk/ChannelPlayer.h"
#include "billing/signin/IGameGeneral.h"
#include "engine/core/Value.h"
#include "engine/device/signin/SignInClient.h"

namespace qx {

/// The base of the sign-in clients that the game brings itself.
class GameAbstract : public SignInClient {};

/// Sign-in through the channel SDK. The answer is the channel's own player object with an id, alias and display name.
class GameSdkClient : public GameAbstract, public IGameGeneral {
public:
    void Login(ChannelType type, const Callback& callback) override;

    /// Signs out whatever the SDK replies.
    void SignOut(const ResultCallback<>& callback) override;

    /// The channel's own player object; empty while signed out.
    static inline std::string StrPlayerJson;

protected:
    /// Sets "id", "alias" and "displayName" by the channel's rules; nothing when the player has no id.
    virtual std::optional<Value> Describe(const SignInPlayer& player, Value object) = 0;

private:
    void StartSingInFlow(const ResultCallback<>& callback) override;
    void RetrievePlayer(const ResultCallback<>& callback);
    void UpdatePlayerInfo(const std::optional<ChannelPlayer>& player);
    void AnswerWithPlayer(const Callback& callback);
};

class GameAndroidHuawei final : public GameSdkClient {
    std::optional<Value> Describe(const SignInPlayer& player, Value object) override;
};

class GameAndroidVivo final : public GameSdkClient {
    std::optional<Value> Describe(const SignInPlayer& player, Value object) override;
};

} // namespace qx
