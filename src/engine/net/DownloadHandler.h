#pragma once

#include "engine/net/OutputFile.h"
#include "engine/script/ByteArray.h"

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

/// Writes the body into a file, replacing it and making its folder. What an unfinished request wrote is removed.
class DownloadHandlerFile final : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::string path) : m_Path(std::move(path)) {}

    void Begin(const WebRequest& request) override;
    void Receive(ByteView chunk) override { m_File->Write(chunk); }
    void CompleteContent() override { m_File->Close(); }
    void Abandon() override;

private:
    std::string m_Path;
    std::unique_ptr<OutputFile> m_File;
};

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
};

} // namespace qx
