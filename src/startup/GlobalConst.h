#pragma once

namespace qx {

/// The screen that the game is designed for, in pixels.
class GlobalConst {
public:
    static constexpr int DefineScreenWidth = 1080;
    static constexpr int DefineScreenHeight = 1920;
};

} // namespace qx
