#include "billing/signin/GameAndroidGoogle.h"

#include "billing/signin/LoginAnswer.h"
#include "engine/core/Application.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"

namespace qx {

GameAndroidGoogle::GameAndroidGoogle() {
    s_ServerClientId = Application::SettingText("googleServerClientId");
}

void GameAndroidGoogle::Login(ChannelType type, const Callback& callback) {
    QX_HOOK(GameAndroidGoogle, Login, type, callback);
    if (PlatformAccounts::PlayServicesResultCode() == 0)
        return DoLogin(callback);
    PlatformAccounts::MakePlayServicesAvailable([self = SharedFrom(this), callback](const auto& result) {
        if (result->IsSucceeded())
            self->DoLogin(callback);
        else
            LoginAnswer::Fail(callback, FixedText("no gooleplay"));
    });
}

void GameAndroidGoogle::DoLogin(const Callback& callback) {
    QX_HOOK(GameAndroidGoogle, DoLogin, callback);
    LoginAnswer::SignInThen(SharedFrom(this), callback, [this, callback](Value player) {
        player.Set("idToken", Mapper::Write(IdToken()));
        LoginAnswer::Succeed(callback, player);
    });
}

} // namespace qx
