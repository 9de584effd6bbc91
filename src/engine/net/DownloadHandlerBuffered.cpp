/*
 * Cuts each chunk of the body to the size of the supplied buffer and gives the pieces to
 * ReceiveData in turn, until one is refused.
 */
#include "engine/net/DownloadHandlerBuffered.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <utility>

namespace qx {

DownloadHandlerBuffered::DownloadHandlerBuffered(const std::shared_ptr<ByteArray>& receiveBuffer)
    : buffer(receiveBuffer) {
    if (Required(buffer, "buffer").data.empty())
        throw ArgumentError("a download cannot be received through an empty buffer");
}

void DownloadHandlerBuffered::Receive(ByteView chunk) {
    while (!chunk.empty()) {
        // Read anew for each piece, as ReceiveData may have cleared the member; the local copy
        // keeps the array alive during the call.
        const std::shared_ptr<ByteArray> data = buffer;
        if (!data)
            throw Error("the download handler has given up its buffer");
        const std::size_t length = std::min(chunk.size(), data->data.size());
        std::copy_n(chunk.data(), length, data->data.data()); // g++ 12's ranges::copy goes byte by byte.
        chunk = chunk.subspan(length);
        if (!ReceiveData(data, static_cast<int>(length))) {
            // Taken out as it is thrown, so that an old reason cannot explain a later refusal.
            if (m_Refusal)
                std::rethrow_exception(std::exchange(m_Refusal, nullptr));
            throw Error("the download handler could not take the data");
        }
    }
}

} // namespace qx
