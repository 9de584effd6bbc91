#pragma once

#include <functional>
#include <string>

namespace qx {

/// The system's own dialog, in its default theme, with one button.
struct AlertDialog {
    /// `onPressed` runs on the main thread, in a later frame.
    void Show(const std::function<void()>& onPressed) const;

    std::string title, message, button;
};

} // namespace qx
