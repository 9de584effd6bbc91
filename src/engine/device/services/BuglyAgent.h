#pragma once

#include <string>

namespace qx {

/// The crash-report service's SDK.
class BuglyAgent {
public:
    static void InitWithAppId(const std::string& appId);
    static void EnableExceptionHandler();
    static void SetUserId(const std::string& userId);
};

} // namespace qx
