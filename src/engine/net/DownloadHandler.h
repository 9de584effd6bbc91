#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Object.h"

namespace qx {

class WebRequest;

/// Takes the body of a successful (2xx) reply, on the main thread; no error page or redirect body ever reaches one.
/// An exception fails the request as a network error.
class DownloadHandler : public Object {
public:
    /// The status and the headers are known.
    virtual void Begin(const WebRequest& /*request*/) {}
    virtual void Receive(ByteView chunk) = 0;
    virtual void CompleteContent() {}

    /// The request has failed or was aborted.
    virtual void Abandon() {}
};

} // namespace qx
