#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qx {

struct QCloudCredentials {
    std::string SecretId;
    std::string SignKey; ///< The HMAC-SHA1 of KeyTime under the secret key, in hexadecimal.
    std::string KeyTime; ///< "first;last" in Unix seconds.
};

/// Issues credentials for the object store, and new ones when their time has run out.
class DefaultQCloudCredentialProvider {
public:
    DefaultQCloudCredentialProvider(std::string secretId, std::string secretKey, std::int64_t keyDurationSecond)
        : _secretId(std::move(secretId)), _secretKey(std::move(secretKey)), _keyDurationSecond(keyDurationSecond) {}

    QCloudCredentials GetQCloudCredentials();
    bool IsNeedUpdateNow() const;

private:
    std::string _secretId;
    std::string _secretKey;
    std::int64_t _keyDurationSecond;
    std::int64_t _keyStartTimeSecond = 0;
    std::optional<QCloudCredentials> _credentials;
};

} // namespace qx
