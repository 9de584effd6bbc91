#pragma once

#include "engine/core/Signal.h"

union SDL_Event;
struct SDL_Window;

namespace qx {

/// The drawing context and, unless the run is headless, the window, which feeds Input and reports focus and closing.
/// The screen keeps the size of the launch options; a window of another size shows it scaled.
class Display {
public:
    /// Opens it unless it is open. When that fails, so does every later call.
    static void Open();
    static bool IsOpen();
    static bool HasFailed();

    /// Null when headless or not open.
    static SDL_Window* Window();

    /// Shows a framebuffer of the screen's size in the window.
    static void Present(unsigned framebuffer);

    /// Every event of the window, at the start of a frame.
    static inline Signal<const SDL_Event&> s_Events;
};

} // namespace qx
