#pragma once

#include "engine/core/Value.h"
#include "engine/device/ChannelResult.h"

#include <functional>

namespace qx {

/// The person who holds the simulated phone and answers what the system shows.
class SimulatedUser {
public:
    /// Logs the call, and runs `answer` at the start of the next frame with what device.json scripts for
    /// "<service>.<call>". With "delay" that is so many seconds later, with "pending" never.
    static void Ask(const std::string& service, const std::string& call, Value::List args,
                    const std::function<void(const Value& script)>& answer);

    /// The error that an answer's "code" and "message" stand for; null when it has neither.
    static std::shared_ptr<ChannelError> Refusal(const Value& script);
};

} // namespace qx
