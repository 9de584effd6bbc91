#pragma once

#include "engine/core/Bytes.h"

#include <memory>

struct evp_md_ctx_st;

namespace qx {

/// A message digest, fed piece by piece.
class Digest {
public:
    enum class Kind { Md5, Sha1, Sha256 };

    static Bytes Of(Kind kind, ByteView data);

    explicit Digest(Kind kind);
    void Update(ByteView data);
    Bytes Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_Context;
};

} // namespace qx
