/*
 * Passes the body of a reply on, either straight into a file or piecewise through a buffer that
 * the caller supplied, and registers the common base class of both ways.
 */
#include "engine/net/DownloadHandler.h"

#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {

void DownloadHandlerFile::Begin(const WebRequest&) {
    m_File = std::make_unique<OutputFile>(m_Path, OutputFile::Mode::Replace);
}

void DownloadHandlerFile::Abandon() {
    // The old stream is destroyed at the end of the condition, so the file is closed before it is
    // removed.
    if (std::exchange(m_File, nullptr))
        std::remove(m_Path.c_str());
}

DownloadHandlerBuffered::DownloadHandlerBuffered(const std::shared_ptr<ByteArray>& receiveBuffer)
    : buffer(receiveBuffer) {
    if (Required(buffer, "buffer").data.empty())
        throw ArgumentError("a download cannot be received through an empty buffer");
}

void DownloadHandlerBuffered::Receive(ByteView chunk) {
    // A chunk may be longer than the buffer: 10 bytes through a buffer of 4 arrive as 4, 4 and 2.
    while (!chunk.empty()) {
        const std::shared_ptr<ByteArray> data = buffer;
        if (!data)
            throw Error("the download handler has given up its buffer");
        const std::size_t length = std::min(chunk.size(), data->data.size());
        std::copy_n(chunk.data(), length, data->data.data()); // g++ 12's ranges::copy goes byte by byte.
        chunk = chunk.subspan(length);
        if (!ReceiveData(data, static_cast<int>(length)))
            throw Error("the download handler could not take the data");
    }
}

QX_CLASS(DownloadHandler, "Engine.DownloadHandler") {}

} // namespace qx
