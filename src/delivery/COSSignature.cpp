#include "delivery/COS.h"
#include "delivery/COSUtil.h"
#include "delivery/DigestUtils.h"
#include "delivery/URLEncodeUtils.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/script/HotFix.h"

namespace qx {
namespace {

const std::string& RequireKey(const COS::Text& key, std::string_view name) {
    if (!key || key->empty())
        throw Error("the request cannot be signed: set COSUtil.{} first", name);
    return *key;
}

} // namespace

std::string COS::Sign(const Pairs& header, const Pairs& param, const std::string& path, const std::string& method) {
    QX_HOOK_STATIC(COS, Sign, header, param, path, method);
    const QCloudCredentials credentials = GetProvider().GetQCloudCredentials();
    std::string headerList, paramList;
    const std::string source = GenerateSource(header, param, path, method, credentials.KeyTime, headerList, paramList);
    const std::string signature = DigestUtils::GetHamcSha1ToHexString(source, credentials.SignKey);
    return fmt::format("q-sign-algorithm=sha1&q-ak={0}&q-sign-time={1}&q-key-time={1}&q-header-list={2}"
                       "&q-url-param-list={3}&q-signature={4}",
                       RequireKey(COSUtil::SecretId, "SecretId"), credentials.KeyTime, headerList, paramList,
                       signature);
}

DefaultQCloudCredentialProvider& COS::GetProvider() {
    QX_HOOK_STATIC(COS, GetProvider);
    if (!_provider) {
        const std::string& secretId = RequireKey(COSUtil::SecretId, "SecretId");
        _provider.emplace(secretId, RequireKey(COSUtil::SecretKey, "SecretKey"), COSUtil::KeyDurationSecond);
    }
    return *_provider;
}

std::string COS::GenerateSource(const Pairs& header, const Pairs& param, const std::string& path,
                                const std::string& method, const std::string& signTime, std::string& headerList,
                                std::string& paramList) {
    QX_HOOK_STATIC(COS, GenerateSource, header, param, path, method, signTime, headerList, paramList);
    const std::string request = fmt::format("{}\n{}\n{}\n{}\n", ToLower(method), path,
                                            Calculate(param, true, paramList), Calculate(header, true, headerList));
    return fmt::format("sha1\n{}\n{}\n", signTime, DigestUtils::GetSha1ToHexString(request));
}

std::string COS::Calculate(const Pairs& header, bool isNeedEncode, std::string& headerList) {
    QX_HOOK_STATIC(COS, Calculate, header, isNeedEncode, headerList);
    const auto precedes = [](const std::string& a, const std::string& b) { return Compare(a, b) < 0; };
    std::map<std::string, std::string, decltype(precedes)> sorted;
    for (const auto& [key, value] : header)
        if (!sorted.emplace(ToLower(key), isNeedEncode ? URLEncodeUtils::Encode(value) : value).second)
            throw ArgumentError("the request cannot be signed: it has '{}' twice", key);

    std::string line;
    headerList.clear();
    for (const auto& [key, value] : sorted) {
        headerList += (line.empty() ? "" : ";") + key;
        line += fmt::format("{}{}={}", line.empty() ? "" : "&", key, value);
    }
    return line;
}

int COS::Compare(const std::string& strA, const std::string& strB) {
    QX_HOOK_STATIC(COS, Compare, strA, strB);
    const auto order = Unicode::ToUtf16(strA) <=> Unicode::ToUtf16(strB);
    return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
}

} // namespace qx
