#include "delivery/DigestUtils.h"

#include "engine/core/ByteText.h"
#include "engine/core/Digest.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace qx {

std::string DigestUtils::GetSha1ToHexString(std::string_view content) {
    QX_HOOK_STATIC(DigestUtils, GetSha1ToHexString, content);
    return GetSha1ToHexString(AsBytes(content));
}

std::string DigestUtils::GetSha1ToHexString(ByteView content) {
    QX_HOOK_STATIC(DigestUtils, GetSha1ToHexString, content);
    return EncodeHex(Digest::Of(Digest::Kind::Sha1, content));
}

std::string DigestUtils::GetHamcSha1ToHexString(std::string_view content, std::string_view key) {
    QX_HOOK_STATIC(DigestUtils, GetHamcSha1ToHexString, content, key);
    Bytes code(SHA_DIGEST_LENGTH);
    if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), AsBytes(content).data(), content.size(),
              code.data(), nullptr))
        throw Error("cannot sign with HMAC-SHA1: OpenSSL failed to compute it");
    return EncodeHex(code);
}

QX_CLASS(DigestUtils, "qx.DigestUtils") {}

} // namespace qx
