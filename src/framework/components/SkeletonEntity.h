#pragma once

#include "engine/scene/Component.h"

namespace qx {

struct SkeletonParam {
    std::string Key;
    std::string Value;
};

/// Named text parameters of a skeleton-animated object, saved with the scene. Keys need not be unique.
class SkeletonEntity final : public Component {
public:
    /// The component's own list.
    std::vector<SkeletonParam>& GetParams() { return m_ParamInfo; }
    void ClearParam();

    /// Changes every parameter of that key, or appends one.
    void SetParamValue(const std::string& key, const std::string& value);

    /// The value of the first parameter of that key.
    std::optional<std::string> GetParamValue(const std::string& key) const;

    /// The same, cut at every '|'.
    std::optional<std::vector<std::string>> GetParamValueArray(const std::string& key) const;

private:
    friend struct Description<SkeletonEntity>;

    static constexpr char s_split_char = '|';

    std::vector<SkeletonParam> m_ParamInfo;
};

} // namespace qx
