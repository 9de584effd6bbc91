#pragma once

#include "engine/core/Math.h"

#include <string>

namespace qx {

/// The immediate-mode GUI, for a component's OnGui. It starts with the first button and is drawn over everything.
///
/// GUI pixels count from the top left corner. They are the screen's, unless that is narrower than NARROWEST: then the
/// GUI shrinks so that this many fit.
class Gui {
public:
    static constexpr float NARROWEST = 1080;

    /// Shows a button for this frame; true when a click on it has just ended.
    static bool Button(Rect place, const std::string& label);

    static inline int s_ButtonFontSize = 16; ///< In GUI pixels.
};

} // namespace qx
