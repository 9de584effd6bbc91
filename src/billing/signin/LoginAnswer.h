#pragma once

#include "billing/signin/IGameGeneral.h"
#include "engine/core/Value.h"
#include "engine/device/signin/SignInClient.h"

namespace qx {

/// The steps that the sign-in clients share on their way to a callback, which may be empty.
struct LoginAnswer {
    static void Fail(const IGameGeneral::Callback& callback, const std::string& error);
    static void Succeed(const IGameGeneral::Callback& callback, const Value& player);

    /// Whether a flow has left a signed-in player. If not, the callback is told why.
    static bool HasPlayer(const SignInClient& client, const ChannelResult& result,
                          const IGameGeneral::Callback& callback);

    /// Signs in. On the frame after the flow's answer either the callback hears of a failure, or `proceed` gets the
    /// player's id, alias and display name.
    static void SignInThen(const std::shared_ptr<SignInClient>& client, const IGameGeneral::Callback& callback,
                           const std::function<void(Value player)>& proceed);
};

} // namespace qx
