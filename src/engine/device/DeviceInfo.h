#pragma once

#include <chrono>
#include <string>

namespace qx {

enum class NetworkReachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

/// What the device tells about itself. Main thread only.
class DeviceInfo {
public:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

    static std::string OperatingSystem();
    static std::string Model();
    static int SystemMemorySize(); ///< In megabytes.
    static NetworkReachability Reachability();

    static LocalTime Now();
    static std::chrono::minutes UtcOffset();

    /// The decimal separator of the user's culture.
    static std::string DecimalSeparator();

    static void StartLocationService();
};

} // namespace qx
