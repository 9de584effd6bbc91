/*
 * Opens the file when the reply begins and deletes it if the request is abandoned.
 */
#include "engine/net/DownloadHandlerFile.h"

#include <cstdio>
#include <utility>

namespace qx {

void DownloadHandlerFile::Begin(const WebRequest&) {
    m_File = std::make_unique<OutputFile>(m_Path, OutputFile::Mode::Replace);
}

void DownloadHandlerFile::Abandon() {
    // Without a Begin there is no stream, and a file already at the path stays.
    if (std::exchange(m_File, nullptr))
        std::remove(m_Path.c_str());
}

} // namespace qx
