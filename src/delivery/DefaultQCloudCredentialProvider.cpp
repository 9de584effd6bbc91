#include "delivery/DefaultQCloudCredentialProvider.h"

#include "delivery/DigestUtils.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/TimeUtils.h"

namespace qx {

QCloudCredentials DefaultQCloudCredentialProvider::GetQCloudCredentials() {
    QX_HOOK(DefaultQCloudCredentialProvider, GetQCloudCredentials);
    if (IsNeedUpdateNow()) {
        _keyStartTimeSecond = TimeUtils::GetCurrentTime(TimeUnit::SECONDS);
        const std::string keyTime = fmt::format("{};{}", _keyStartTimeSecond, _keyStartTimeSecond + _keyDurationSecond);
        _credentials = {_secretId, DigestUtils::GetHamcSha1ToHexString(keyTime, _secretKey), keyTime};
    }
    return Required(_credentials, "credentials");
}

bool DefaultQCloudCredentialProvider::IsNeedUpdateNow() const {
    QX_HOOK(DefaultQCloudCredentialProvider, IsNeedUpdateNow);
    return !_credentials || TimeUtils::GetCurrentTime(TimeUnit::SECONDS) >= _keyStartTimeSecond + _keyDurationSecond;
}

QX_CLASS(DefaultQCloudCredentialProvider, "qx.DefaultQCloudCredentialProvider") {}

} // namespace qx
