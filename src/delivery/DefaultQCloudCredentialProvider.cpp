#include "delivery/DefaultQCloudCredentialProvider.h"

#include "delivery/DigestUtils.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <ctime>

namespace qx {

QCloudCredentials DefaultQCloudCredentialProvider::GetQCloudCredentials() {
    QX_HOOK(DefaultQCloudCredentialProvider, GetQCloudCredentials);
    if (IsNeedUpdateNow()) {
        _keyStartTimeSecond = std::time(nullptr);
        const std::string keyTime = fmt::format("{};{}", _keyStartTimeSecond, _keyStartTimeSecond + _keyDurationSecond);
        _credentials = {_secretId, DigestUtils::GetHamcSha1ToHexString(keyTime, _secretKey), keyTime};
    }
    return Required(_credentials, "credentials");
}

bool DefaultQCloudCredentialProvider::IsNeedUpdateNow() const {
    QX_HOOK(DefaultQCloudCredentialProvider, IsNeedUpdateNow);
    return !_credentials || std::time(nullptr) >= _keyStartTimeSecond + _keyDurationSecond;
}

QX_CLASS(DefaultQCloudCredentialProvider, "qx.DefaultQCloudCredentialProvider") {}

} // namespace qx
