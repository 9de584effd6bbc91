#pragma once

namespace qx {

/// The phone around the game. The headers of this folder are all that game code sees of it; simulated/ implements
/// them, and a port to a real phone replaces that folder.
class Device {
public:
    /// Once, before the start scene: learns the platform and begins to deliver the device's events.
    static void Connect();
};

} // namespace qx
