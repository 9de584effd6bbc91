#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qx {

/// The permissions that the phone's user grants while the app runs. A grant outlasts the run. Main thread only.
class Permissions {
public:
    static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* MANAGE_EXTERNAL_STORAGE = "android.permission.MANAGE_EXTERNAL_STORAGE";

    static bool IsGranted(const std::string& permission);

    /// Asks for those not yet granted, and answers in a later frame whether all now are. With nothing to ask for, the
    /// answer comes inside this call.
    static void Request(std::vector<std::string> permissions, const std::function<void(bool granted)>& callback);
};

} // namespace qx
