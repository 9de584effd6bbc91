/*
 * Registers the player, the Apple credential and the results of the identity services, field by
 * field. The three results name ChannelResult as their base, while the player and the credential
 * stand alone.
 */
#include "engine/device/signin/PlatformAccounts.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(SignInPlayer, "Engine.SignInPlayer") {
    c.Stored<&SignInPlayer::id>("id");
    c.Stored<&SignInPlayer::alias>("alias");
    c.Stored<&SignInPlayer::displayName>("displayName");
}

QX_CLASS(AccountResult, "Engine.AccountResult", ChannelResult) {
    c.Stored<&AccountResult::player>("player");
    // Optional even on success: the editor's client, for one, signs in a player without a token.
    c.Stored<&AccountResult::idToken>("idToken");
}

QX_CLASS(IdentitySignatureResult, "Engine.IdentitySignatureResult", ChannelResult) {
    c.Stored<&IdentitySignatureResult::publicKeyUrl>("publicKeyUrl");
    c.Stored<&IdentitySignatureResult::timestamp>("timestamp");
    c.Stored<&IdentitySignatureResult::saltBase64>("saltBase64");
    c.Stored<&IdentitySignatureResult::signatureBase64>("signatureBase64");
}

QX_CLASS(AppleIdCredential, "Engine.AppleIdCredential") {
    c.Stored<&AppleIdCredential::user>("user");
    c.Stored<&AppleIdCredential::email>("email");
    c.Stored<&AppleIdCredential::state>("state");
    c.Stored<&AppleIdCredential::nickname>("nickname");
    c.Stored<&AppleIdCredential::familyName>("familyName");
    c.Stored<&AppleIdCredential::givenName>("givenName");
    c.Stored<&AppleIdCredential::middleName>("middleName");
    c.Stored<&AppleIdCredential::namePrefix>("namePrefix");
    c.Stored<&AppleIdCredential::nameSuffix>("nameSuffix");
    // This and the identity token are optionals, so a missing one can be told from an empty text,
    // unlike the names above.
    c.Stored<&AppleIdCredential::authorizationCode>("authorizationCode");
    c.Stored<&AppleIdCredential::identityToken>("identityToken");
}

QX_CLASS(AppleIdResult, "Engine.AppleIdResult", ChannelResult) {
    // Held by value, so a failed result still has a credential, with empty texts; look at the
    // error first.
    c.Stored<&AppleIdResult::credential>("credential");
}

} // namespace qx
