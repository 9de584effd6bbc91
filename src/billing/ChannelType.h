#pragma once

namespace qx {

/// The store that a build is made for.
enum class ChannelType {
    Invalid = -1,
    Editor = 0,
    Facebook = 1,
    GooglePlay = 2,
    AppStore = 3,
    SamsungPlay = 4,
    HuaweiPlay = 5,
    WindowStore = 6,
    CafeBazaar = 7,
    Catappult = 8,
    Vivo = 9,
    AppleID = 10, ///< Also the sign-in type of Sign in with Apple.
};

} // namespace qx
