#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Sole.h"

#include <string>

namespace qx {

/// One text that identifies the device across restarts. Each platform has a variant that produces it.
class DeviceId : public Object {
public:
    using Callback = std::function<void(const std::string& id)>;

    static DeviceId& instance();

    /// Answers at once when the id is known. Requests that overlap the first look-up share its answer.
    void Get(const Callback& callback);

protected:
    /// Calls back once; or fails, and lets go of the callback.
    virtual void GetFromNative(const Callback& callback) = 0;

private:
    using Latecomers = Signal<const std::string&>;

    static inline Sole<DeviceId> _instance;

    std::string _deviceId;

    /// Owned by the callback of the look-up under way, so that a failed look-up does not hold up the next request.
    std::weak_ptr<Latecomers> m_Latecomers;
};

} // namespace qx
