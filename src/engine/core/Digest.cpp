#include "engine/core/Digest.h"

#include "engine/core/Error.h"

#include <openssl/evp.h>

namespace qx {

Bytes Digest::Of(Kind kind, ByteView data) {
    Digest digest(kind);
    digest.Update(data);
    return digest.Finish();
}

Digest::Digest(Kind kind) : m_Context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    const EVP_MD* algorithm = kind == Kind::Md5 ? EVP_md5() : kind == Kind::Sha1 ? EVP_sha1() : EVP_sha256();
    if (!m_Context || !EVP_DigestInit_ex(m_Context.get(), algorithm, nullptr))
        throw Error("cannot begin a {} digest: OpenSSL could not set it up", EVP_MD_get0_name(algorithm));
}

void Digest::Update(ByteView data) {
    EVP_DigestUpdate(m_Context.get(), data.data(), data.size());
}

Bytes Digest::Finish() {
    Bytes digest(EVP_MD_CTX_get_size(m_Context.get()));
    EVP_DigestFinal_ex(m_Context.get(), digest.data(), nullptr);
    return digest;
}

} // namespace qx
