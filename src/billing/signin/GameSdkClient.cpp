#include "billing/signin/GameSdkClient.h"

#include "billing/sdk/MaskSecrets.h"
#include "billing/sdk/NativeChannelAPI.h"
#include "billing/signin/LoginAnswer.h"
#include "engine/core/FixedText.h"
#include "engine/core/Json.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/Log.h"

namespace qx {

void GameSdkClient::Login(ChannelType type, const Callback& callback) {
    QX_HOOK(GameSdkClient, Login, type, callback);
    SignIn([self = SharedFrom(this), callback](const auto& result) {
        if (LoginAnswer::HasPlayer(*self, *result, callback))
            self->AnswerWithPlayer(callback);
    });
}

void GameSdkClient::AnswerWithPlayer(const Callback& callback) {
    QX_HOOK(GameSdkClient, AnswerWithPlayer, callback);
    if (StrPlayerJson.empty())
        return LoginAnswer::Fail(callback, FixedText("callback parameter is null or empty"));
    const std::optional<Value> raw = Json::TryParse(StrPlayerJson);
    if (!raw || !raw->IsDict())
        return LoginAnswer::Fail(callback, "player data is not a JSON object");
    const std::optional<Value> player = Describe(GetPlayerInfo().player.value_or(SignInPlayer()), *raw);
    if (!player)
        return LoginAnswer::Fail(callback, "player has no id");
    Log::InfoFormat(FixedText("[SDK] Login ===> StrPlayerJson: {0}, json: {1}"),
                    {MaskSecrets(StrPlayerJson), MaskSecrets(Json::Write(*player))});
    LoginAnswer::Succeed(callback, *player);
}

void GameSdkClient::StartSingInFlow(const ResultCallback<>& callback) {
    QX_HOOK(GameSdkClient, StartSingInFlow, callback);
    NativeChannelAPI::Login([self = SharedFrom(this), callback](const std::string& json) {
        const auto result = ChannelResult::Decode(json);
        if (result->IsSucceeded())
            return self->RetrievePlayer(callback);
        Log::ErrorFormat(FixedText("Login error. code: {0}, msg: {1}"),
                         {result->m_error->m_code, result->m_error->m_message});
        callback(result);
    });
}

void GameSdkClient::RetrievePlayer(const ResultCallback<>& callback) {
    QX_HOOK(GameSdkClient, RetrievePlayer, callback);
    NativeChannelAPI::GetCurrentPlayer([self = SharedFrom(this), callback](const std::string& json) {
        const auto result = ChannelResult::Decode<ChannelPlayerResult>(json);
        if (result->IsFailed())
            return callback(result);
        try {
            self->UpdatePlayerInfo(result->GetPlayer());
        } catch (const FormatError& error) {
            Console::Exception(error);
            return callback(ChannelResult::Failure(ChannelError::GENERAL, error.what()));
        }
        callback(std::make_shared<ChannelResult>());
    });
}

void GameSdkClient::UpdatePlayerInfo(const std::optional<ChannelPlayer>& player) {
    QX_HOOK(GameSdkClient, UpdatePlayerInfo, player);
    StrPlayerJson = player ? player->m_Title : "";
    if (player)
        SetPlayerInfo(
            {PlayerState::SignedIn, SignInPlayer{player->m_PlayerId, player->m_Title, player->m_DisplayName}});
    else
        SetPlayerInfo({});
}

void GameSdkClient::SignOut(const ResultCallback<>& callback) {
    QX_HOOK(GameSdkClient, SignOut, callback);
    NativeChannelAPI::Logout([self = SharedFrom(this), callback](const std::string& json) {
        self->UpdatePlayerInfo(std::nullopt);
        if (callback)
            callback(ChannelResult::Decode(json));
    });
}

std::optional<Value> GameAndroidHuawei::Describe(const SignInPlayer& player, Value object) {
    QX_HOOK(GameAndroidHuawei, Describe, player, object);
    const std::string id = player.id.empty() ? object["unionId"].ToText() : player.id;
    if (id.empty())
        return std::nullopt;
    object.Set("id", id);
    object.Set("alias", player.alias);
    object.Set("displayName", player.displayName);
    return object;
}

std::optional<Value> GameAndroidVivo::Describe(const SignInPlayer& player, Value object) {
    QX_HOOK(GameAndroidVivo, Describe, player, object);
    if (!player.id.empty())
        object.Set("id", player.id);
    object.Set("alias", player.alias);
    object.Set("displayName", player.displayName.empty() ? player.id : player.displayName);
    return object;
}

QX_CLASS(GameSdkClient, "qx.GameSdkClient") {}
QX_CLASS(GameAndroidHuawei, "qx.GameAndroidHuawei", GameSdkClient) {}
QX_CLASS(GameAndroidVivo, "qx.GameAndroidVivo", GameSdkClient) {}

} // namespace qx
