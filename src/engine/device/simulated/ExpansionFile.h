#pragma once

namespace qx {

/// The app's main expansion file on the simulated device's external storage.
class ExpansionFile {
public:
    /// Mounts it over the shipped content, if the build uses one, it is there and the app may read it. A phone looks at
    /// start, after a relaunch and after a grant of permissions.
    static void Mount();
};

} // namespace qx
