#pragma once

namespace qx {

class PluginsOther {
public:
    /// Starts the native side of the store and sign-in services. A failure is logged, and the start goes on.
    static void Init();
};

} // namespace qx
