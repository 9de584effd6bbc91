#pragma once

#include "engine/core/Immortal.h"
#include "engine/net/DownloadHandlerBuffered.h"
#include "engine/net/OutputFile.h"
#include "engine/net/WebRequest.h"

#include <deque>
#include <set>

namespace qx {

/// Makes a request resume a file: it asks for the range after the file's last byte and appends what arrives. A reply
/// with the whole content starts the file again; one with any other range fails the request. Files stay below 2 GiB.
///
/// It does not hold the file to `totalFileSize`: compare the two before using the file.
class DownloadHandlerFileRange final : public DownloadHandlerBuffered {
public:
    using Buffer = std::shared_ptr<ByteArray>;

    /// Sets the "Range" header of `request`. The caller makes this its download handler, sends it, and calls Clean
    /// when it has ended. Every attempt needs a handler of its own.
    static std::shared_ptr<DownloadHandlerFileRange> Create(const std::string& path, int totalFileSize,
                                                            WebRequest& request);

    DownloadHandlerFileRange(std::string filePath, int totalSize, WebRequest& request, const Buffer& receiveBuffer);
    ~DownloadHandlerFileRange() override;

    /// Gives the buffer back and closes the file; any number of times.
    void Clean();

    // The pool of receive buffers.
    static Buffer GetBuffer();
    static void ReleaseBuffer(const Buffer& buf); ///< Ignores one that is of another size, pooled or in use.
    static void ReleaseAllBuffer();

    static inline const int bufferLength = 65536;

    std::string path;
    int startFileSize = 0;
    int totalFileSize = 0;
    int curFileSize = 0;

private:
    friend struct Description<DownloadHandlerFileRange>;

    void Begin(const WebRequest& request) override;
    bool ReceiveData(const Buffer& data, int dataLength) override;
    void CompleteContent() override;
    void OpenFile();

    static inline Immortal<std::optional<std::deque<Buffer>>> _buffers;
    static inline Immortal<std::set<const ByteArray*>> s_BuffersInUse;

    std::shared_ptr<OutputFile> fileStream;
    bool m_StartsAgain = false;
};

} // namespace qx
