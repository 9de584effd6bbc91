#pragma once

#include "engine/core/Application.h"

namespace qx {

/// The word for a platform in the patch folder's and the manifest archive's names. The editor has none.
class AppUtils final : public Object {
public:
    static std::optional<std::string> GetPlatformName();
    static std::optional<std::string> GetPlatformName(RuntimePlatform platform);
    static std::vector<std::string> GetAllPlatformName();

private:
    static inline std::optional<std::string> s_PlatformName;
};

} // namespace qx
