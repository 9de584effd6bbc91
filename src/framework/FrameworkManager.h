#pragma once

#include "engine/core/Object.h"

namespace qx {

/// The base of the long-lived services that FrameworkFactory keeps.
class FrameworkManager : public Object {
public:
    /// Higher priorities are updated earlier and shut down later.
    virtual int Priority() const;

    /// Once a frame, with the scaled and the unscaled frame time.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;

    virtual void Shutdown() = 0;

protected:
    FrameworkManager() = default;
};

} // namespace qx
