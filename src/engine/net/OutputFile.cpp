/*
 * Writes bytes to a file and has a worker start flushing it while it grows. The constructor opens
 * the file, and Write may be called until Close. The destructor closes a file left open, but
 * reports no failure.
 */
#include "engine/net/OutputFile.h"

#include "engine/core/Files.h"
#include "engine/script/Registry.h"

#include <filesystem>

namespace qx {
namespace {

constexpr std::size_t WRITE_BACK_STEP = 4 << 20;

} // namespace

OutputFile::OutputFile(std::string path, Mode mode) : m_Path(std::move(path)) {
    Files::CreateParentFolder(m_Path);
    m_File = std::fopen(m_Path.c_str(), mode == Mode::Append ? "abe" : "wbe");
    if (!m_File)
        Fail("open");
    std::setvbuf(m_File, nullptr, _IONBF, 0);
}

OutputFile::~OutputFile() {
    if (m_File)
        std::fclose(m_File);
}

std::int64_t OutputFile::LengthOf(const std::string& path) {
    std::error_code missing;
    const std::uintmax_t length = std::filesystem::file_size(Files::Checked(path), missing);
    // Any error gives 0, not only a missing file.
    return missing ? 0 : static_cast<std::int64_t>(length);
}

void OutputFile::Write(ByteView bytes) {
    if (!m_File)
        throw Error("cannot write '{}': it has been closed", m_Path);
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_File) != bytes.size())
        Fail("write");
    m_SinceWriteBack += bytes.size();
    // One flush runs at a time. Meanwhile the count keeps growing, so a Write after a slow flush
    // may start the next at once.
    if (m_SinceWriteBack >= WRITE_BACK_STEP && (!m_WriteBack || m_WriteBack->IsDone())) {
        m_SinceWriteBack = 0;
        m_WriteBack = Workers::Run([path = m_Path] { Files::FlushEarly(path); });
    }
}

void OutputFile::Close() {
    // The pointer is cleared first because fclose ends the stream even when it fails, and the
    // destructor must not close it again. A second Close does nothing.
    if (m_File && std::fclose(std::exchange(m_File, nullptr)) != 0)
        Fail("close");
}

void OutputFile::Fail(std::string_view action) const {
    FailOnFile(action, m_Path);
}

QX_CLASS(OutputFile, "Engine.OutputFile") {
    c.Publish();
}

} // namespace qx
