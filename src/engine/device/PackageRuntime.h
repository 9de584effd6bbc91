#pragma once

namespace qx {

/// Starts the native side of the store and sign-in services. Failures are Errors.
class PackageRuntime {
public:
    static void InitAndroidConfiguration();
    static void InitAndroidLogger();
    static void InitIosLogger();
    static void InitIosApplicationService();
};

} // namespace qx
