#pragma once

namespace qx {

/// The drawing context and, unless the run is headless, the window, which feeds Input and reports focus and closing.
/// The screen keeps the size of the launch options; a window of another size shows it scaled.
class Display {
public:
    /// Opens it unless it is open. When that fails, so does every later call.
    static void Open();
    static bool IsOpen();
    static bool HasFailed();

    /// Shows a framebuffer of the screen's size in the window.
    static void Present(unsigned framebuffer);
};

} // namespace qx
