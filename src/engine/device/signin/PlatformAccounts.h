#pragma once

#include "engine/device/signin/SignInClient.h"

#include <cstdint>

namespace qx {

class AccountResult final : public ChannelResult {
public:
    std::optional<SignInPlayer> player;
    std::optional<std::string> idToken;
};

/// What lets a server verify the local Game Center player.
class IdentitySignatureResult final : public ChannelResult {
public:
    std::string publicKeyUrl, saltBase64, signatureBase64;
    std::int64_t timestamp = 0;
};

struct AppleIdCredential {
    std::string user, email, state;
    std::string nickname, familyName, givenName, middleName, namePrefix, nameSuffix;
    std::optional<std::string> authorizationCode, identityToken; ///< Base64. Keep them out of logs.
};

class AppleIdResult final : public ChannelResult {
public:
    AppleIdCredential credential;
};

/// Hears how a Sign in with Apple request ended.
class IAuthorizationDelegate {
public:
    virtual ~IAuthorizationDelegate() = default;

    virtual void DidCompleteWithAuthorization(const AppleIdCredential& credential) = 0;
    virtual void DidCompleteWithError(const std::shared_ptr<ChannelError>& error) = 0;
};

/// The identity services that come with the device's system. Every answer arrives on the main thread, in a later frame.
class PlatformAccounts {
public:
    enum class Scope { Email, FullName };

    /// 0 when Play services are available.
    static int PlayServicesResultCode();
    static void MakePlayServicesAvailable(ResultCallback<> callback);

    /// Asks for an ID token issued to that client.
    static void SignInWithGoogle(const std::string& serverClientId, ResultCallback<AccountResult> callback);
    static void SignInWithGameCenter(ResultCallback<AccountResult> callback);
    static void SignOut(ResultCallback<> callback);

    static bool HasLocalGameCenterPlayer();
    static void GenerateIdentitySignature(ResultCallback<IdentitySignatureResult> callback);

    static int IosMajorVersion();
    static void RequestAppleId(const std::vector<Scope>& scopes, std::shared_ptr<IAuthorizationDelegate> delegate);
};

} // namespace qx
