#pragma once

#include "engine/net/WebRequest.h"

namespace qx {

/// Runs the requests that have been sent: a little at the start of each frame, where the finished ones are reported,
/// and all through the time that the frame leaves over, so that their speed does not depend on the frame rate.
class WebTransfers {
public:
    /// For WebRequest::Send.
    static void Start(std::shared_ptr<WebRequest> request, WebRequest::Completion onDone);
};

} // namespace qx
