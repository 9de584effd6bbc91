/*
 * Turns the outcome of a sign-in flow into one answer for a callback, either an error text or the
 * player's JSON. SignInThen starts the flow and moves its result to the main thread, where
 * HasPlayer reports a failure itself. Otherwise `proceed` takes over, and answering the callback
 * is then up to its code.
 */
#include "billing/signin/LoginAnswer.h"

#include "engine/core/FixedText.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"
#include "startup/StartUp.h"

namespace qx {

void LoginAnswer::Fail(const IGameGeneral::Callback& callback, const std::string& error) {
    if (callback)
        callback(error, std::nullopt);
}

void LoginAnswer::Succeed(const IGameGeneral::Callback& callback, const Value& player) {
    if (callback)
        callback(std::nullopt, Json::Write(player));
}

bool LoginAnswer::HasPlayer(const SignInClient& client, const ChannelResult& result,
                            const IGameGeneral::Callback& callback) {
    // The flow's own error comes first, then the client's state, then a missing player. One branch
    // at most calls Fail, and none does when this returns true.
    if (result.IsFailed())
        Fail(callback, result.FullMessageOr(FixedText("signin error")));
    else if (client.GetPlayerInfo().state != PlayerState::SignedIn)
        Fail(callback, FixedText("no signin"));
    else if (!client.GetPlayerInfo().player)
        Fail(callback, FixedText("player is null"));
    else
        return true;
    return false;
}

void LoginAnswer::SignInThen(const std::shared_ptr<SignInClient>& client, const IGameGeneral::Callback& callback,
                             const std::function<void(Value player)>& proceed) {
    client->SignIn([=](const auto& result) {
        StartUp::ExecuteInMainThread([=] {
            if (HasPlayer(*client, *result, callback))
                proceed(Mapper::Write(client->GetPlayerInfo().player));
        });
    });
}

} // namespace qx
