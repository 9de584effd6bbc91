#pragma once

#include <string>

namespace qx {

enum class RuntimePlatformType { Invalid = 0, iOS = 1, Android = 2, MacOS = 3, Window = 4 };

namespace Utility {

/// What scripts find in `qx.Utility` itself.
class Platform {
public:
    static RuntimePlatformType GetRuntimePlatformType();

    /// In lower case.
    static std::string GetRuntimePlatformTypeName();
};

} // namespace Utility
} // namespace qx
