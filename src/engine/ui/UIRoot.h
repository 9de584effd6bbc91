#pragma once

namespace qx {

class Transform;

/// The root of the interface. It covers the screen, and its units are pixels from the top left corner.
class UIRoot {
public:
    static float Width();
    static float Height();

    /// Its canvas, made at the first call. It survives scene loads.
    static Transform& GetTransform();
};

} // namespace qx
