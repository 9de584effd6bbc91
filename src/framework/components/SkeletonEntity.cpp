/*
 * Keeps key and value texts in a plain list and searches it from the front on each call. Writing
 * touches all entries of a key while reading stops at the first, so duplicates that come in
 * through GetParams still read back the value last set.
 */
#include "framework/components/SkeletonEntity.h"

#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {

void SkeletonEntity::ClearParam() {
    QX_HOOK(SkeletonEntity, ClearParam);
    m_ParamInfo.clear();
}

void SkeletonEntity::SetParamValue(const std::string& key, const std::string& value) {
    QX_HOOK(SkeletonEntity, SetParamValue, key, value);
    bool isKnown = false;
    // There is no early exit: with the keys a, b, a, setting a changes the first and the third
    // entry.
    for (SkeletonParam& param : m_ParamInfo)
        if (param.Key == key) {
            param.Value = value;
            isKnown = true;
        }
    if (!isKnown)
        m_ParamInfo.push_back({key, value});
}

std::optional<std::string> SkeletonEntity::GetParamValue(const std::string& key) const {
    QX_HOOK(SkeletonEntity, GetParamValue, key);
    const auto found = std::ranges::find(m_ParamInfo, key, &SkeletonParam::Key);
    return found != m_ParamInfo.end() ? std::optional(found->Value) : std::nullopt;
}

std::optional<std::vector<std::string>> SkeletonEntity::GetParamValueArray(const std::string& key) const {
    QX_HOOK(SkeletonEntity, GetParamValueArray, key);
    const auto value = GetParamValue(key);
    // An unknown key gives no array at all, which differs from a known key with an empty value.
    return value ? std::optional(Split(*value, s_split_char)) : std::nullopt;
}

QX_CLASS(SkeletonParam, "SkeletonParam") {
    c.Stored<&SkeletonParam::Key>("Key");
    c.Stored<&SkeletonParam::Value>("Value");
}

QX_CLASS(SkeletonEntity, "SkeletonEntity", Component) {
    c.Stored<&SkeletonEntity::m_ParamInfo>("m_ParamInfo");
}

} // namespace qx
