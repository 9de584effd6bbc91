#pragma once

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/device/ChannelResult.h"

#include <utility>
#include <vector>

namespace qx {

/// The callers that share one request. Main thread only.
template <class Result = ChannelResult>
class WaitingList {
public:
    /// Says whether this is the first caller, who is to send the request. The callback may be empty.
    bool Join(ResultCallback<Result> callback) {
        m_Callbacks.push_back(std::move(callback));
        return m_Callbacks.size() == 1;
    }

    /// The list is empty before the first callback runs, so whoever asks again from inside one starts a new request.
    /// A callback that throws is reported and does not stop the rest.
    void Answer(const std::shared_ptr<Result>& result) {
        Required(result, "result");
        for (const auto& callback : std::exchange(m_Callbacks, {}))
            if (callback)
                Console::Guard([&] { callback(result); });
    }

private:
    std::vector<ResultCallback<Result>> m_Callbacks;
};

} // namespace qx
