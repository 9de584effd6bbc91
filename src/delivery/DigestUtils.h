#pragma once

#include "engine/core/Bytes.h"

namespace qx {

/// SHA-1 and HMAC-SHA1 as 40 lower-case hexadecimal digits.
class DigestUtils {
public:
    static std::string GetSha1ToHexString(std::string_view content);
    static std::string GetSha1ToHexString(ByteView content);
    static std::string GetHamcSha1ToHexString(std::string_view content, std::string_view key);
};

} // namespace qx
