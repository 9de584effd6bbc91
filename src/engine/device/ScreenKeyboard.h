#pragma once

namespace qx {

/// The on-screen keyboard, as each phone reports it. Pixels.
class ScreenKeyboard {
public:
    /// Android: the height of the player view's visible frame, which the keyboard shortens.
    static int VisibleFrameHeight();

    /// iOS: the height of the keyboard's area.
    static float AreaHeight();
};

} // namespace qx
