#pragma once

#include "engine/net/DownloadHandler.h"
#include "engine/script/ByteArray.h"

#include <exception>

namespace qx {

/// Hands the body over chunk by chunk, in a buffer that the caller supplies.
class DownloadHandlerBuffered : public DownloadHandler {
public:
    void Receive(ByteView chunk) final;

protected:
    explicit DownloadHandlerBuffered(const std::shared_ptr<ByteArray>& receiveBuffer);

    /// `data` is the buffer, with `dataLength` bytes of the body at its start. False fails the request.
    virtual bool ReceiveData(const std::shared_ptr<ByteArray>& data, int dataLength) = 0;

    /// Null once the owner has taken it back, which fails a request that is still running.
    std::shared_ptr<ByteArray> buffer;

    /// Why ReceiveData last gave false, when it says: the request fails with this error.
    std::exception_ptr m_Refusal;
};

} // namespace qx
