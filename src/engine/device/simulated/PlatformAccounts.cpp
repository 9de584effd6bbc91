#include "engine/device/signin/PlatformAccounts.h"

#include "engine/core/ByteText.h"
#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedRequest.h"

namespace qx {
namespace {

SimulatedRequest Request(const char* call, const Value::Dict& reply = {}, const Value::List& args = {}) {
    return {"account", call, args, [reply](const Value&) { return reply; }};
}

Value Player() {
    return Mapper::Write(SignInPlayer{"player-1", "sam", "Sam Player"});
}

std::string Base64(std::string_view text) {
    return EncodeBase64(AsBytes(text));
}

} // namespace

int PlatformAccounts::PlayServicesResultCode() {
    return Mapper::ReadOr(SimulatedDevice::Config()["playServicesCode"], 0);
}

void PlatformAccounts::MakePlayServicesAvailable(ResultCallback<> callback) {
    Request("makePlayServicesAvailable").SendDecoded(std::move(callback));
}

void PlatformAccounts::SignInWithGoogle(const std::string& serverClientId, ResultCallback<AccountResult> callback) {
    Request("login", {{"player", Player()}, {"idToken", "simulated-id-token"}}, {serverClientId})
        .SendDecoded(std::move(callback));
}

void PlatformAccounts::SignInWithGameCenter(ResultCallback<AccountResult> callback) {
    Request("login", {{"player", Player()}}).SendDecoded(std::move(callback));
}

void PlatformAccounts::SignOut(ResultCallback<> callback) {
    Request("logout").SendDecoded(std::move(callback));
}

bool PlatformAccounts::HasLocalGameCenterPlayer() {
    return Mapper::ReadOr(SimulatedDevice::Config()["gameCenterPlayer"], true);
}

void PlatformAccounts::GenerateIdentitySignature(ResultCallback<IdentitySignatureResult> callback) {
    Request("identitySignature", {{"publicKeyUrl", "https://127.0.0.1/key.cer"},
                                  {"timestamp", 1'700'000'000'000},
                                  {"saltBase64", Base64("salt")},
                                  {"signatureBase64", Base64("signature")}})
        .SendDecoded(std::move(callback));
}

int PlatformAccounts::IosMajorVersion() {
    return Mapper::ReadOr(SimulatedDevice::Config()["iosVersion"], 16);
}

void PlatformAccounts::RequestAppleId(const std::vector<Scope>& scopes,
                                      std::shared_ptr<IAuthorizationDelegate> delegate) {
    Value::List scopeNames;
    for (const Scope scope : scopes)
        scopeNames.emplace_back(scope == Scope::Email ? "email" : "fullName");
    const Value::Dict credential{
        {"user", "player-1"},     {"email", "sam@example.com"},          {"givenName", "Sam"},
        {"familyName", "Player"}, {"authorizationCode", Base64("code")}, {"identityToken", Base64("token")}};
    Request("appleId", {{"credential", credential}}, scopeNames)
        .SendDecoded<AppleIdResult>([delegate = std::move(delegate)](const auto& result) {
            if (result->IsFailed())
                delegate->DidCompleteWithError(result->GetError());
            else
                delegate->DidCompleteWithAuthorization(result->credential);
        });
}

} // namespace qx
