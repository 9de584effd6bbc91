#pragma once

#include "engine/net/DownloadHandler.h"
#include "engine/net/OutputFile.h"

namespace qx {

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

} // namespace qx
