#include "billing/signin/GameIOSOfficial.h"

#include "billing/signin/LoginAnswer.h"
#include "engine/core/Application.h"
#include "engine/core/ByteText.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "framework/Log.h"

namespace qx {
namespace {

Value DecodedBytes(const std::optional<std::string>& base64) {
    return base64 ? Mapper::Write(DecodeBase64(*base64)) : Value();
}

Value Describe(const AppleIdCredential& credential) {
    const std::string name = credential.givenName + credential.familyName;
    return Value::Dict{{"id", credential.user},
                       {"alias", name},
                       {"displayName", name},
                       {"bundleId", Application::Identifier()},
                       {"email", credential.email},
                       {"state", credential.state},
                       {"authorizationCode", DecodedBytes(credential.authorizationCode)},
                       {"identityToken", DecodedBytes(credential.identityToken)}};
}

} // namespace

void GameIOSOfficial::Login(ChannelType type, const Callback& callback) {
    QX_HOOK(GameIOSOfficial, Login, type, callback);
    if (type == ChannelType::AppStore)
        SignInWithGameCenter(callback);
    else if (type == ChannelType::AppleID)
        SignInWithApple(callback);
    else
        LoginAnswer::Fail(callback, "unknown login type " + EnumName(type));
}

void GameIOSOfficial::SignInWithGameCenter(const Callback& callback) {
    QX_HOOK(GameIOSOfficial, SignInWithGameCenter, callback);
    LoginAnswer::SignInThen(SharedFrom(this), callback, [callback](Value player) {
        if (!PlatformAccounts::HasLocalGameCenterPlayer())
            return LoginAnswer::Fail(callback, FixedText("not game center player."));
        PlatformAccounts::GenerateIdentitySignature([callback, player](const auto& signature) mutable {
            if (signature->IsFailed())
                return LoginAnswer::Fail(callback, signature->FullMessageOr(FixedText("ios signature error")));
            player.Set("publicKeyUrl", signature->publicKeyUrl);
            player.Set("timestamp", std::to_string(signature->timestamp));
            player.Set("saltBase64", signature->saltBase64);
            player.Set("signatureBase64", signature->signatureBase64);
            player.Set("bundleId", Application::Identifier());
            LoginAnswer::Succeed(callback, player);
        });
    });
}

void GameIOSOfficial::SignInWithApple(const Callback& callback) {
    QX_HOOK(GameIOSOfficial, SignInWithApple, callback);
    LoginCallback = callback;
    PlatformAccounts::RequestAppleId({PlatformAccounts::Scope::Email, PlatformAccounts::Scope::FullName},
                                     std::make_shared<AuthorizationDelegate>());
}

void AuthorizationDelegate::DidCompleteWithAuthorization(const AppleIdCredential& credential) {
    QX_HOOK(AuthorizationDelegate, DidCompleteWithAuthorization, credential);
    Log::InfoFormat(
        FixedText("Apple Sing In Completed ==> credential.User: {0}, Email: {1}, State: {2}, Nickname: {3}, "
                  "FamilyName: {4}, GivenName: {5}, MiddleName: {6}, NamePrefix: {7}, NameSuffix: {8}"),
        {credential.user, credential.email, credential.state, credential.nickname, credential.familyName,
         credential.givenName, credential.middleName, credential.namePrefix, credential.nameSuffix});
    Value player;
    try {
        player = Describe(credential);
    } catch (const FormatError&) {
        return DidCompleteWithError(std::make_shared<ChannelError>(ChannelError::GENERAL, "unreadable credential"));
    }
    LoginAnswer::Succeed(IGameGeneral::Callback(GameIOSOfficial::LoginCallback), player);
}

void AuthorizationDelegate::DidCompleteWithError(const std::shared_ptr<ChannelError>& error) {
    QX_HOOK(AuthorizationDelegate, DidCompleteWithError, error);
    Log::Error(FixedText("Apple Sing In Failed: ") + error->FullMessage());
    LoginAnswer::Fail(IGameGeneral::Callback(GameIOSOfficial::LoginCallback), error->FullMessage());
}

} // namespace qx
