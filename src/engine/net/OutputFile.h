#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Object.h"
#include "engine/core/Workers.h"

#include <cstdio>
#include <optional>

namespace qx {

/// A file being written, without buffering. A long one goes to disk as it grows, so that flushing it at the end has
/// little left to wait for. A failure is an Error that names the file and the reason.
class OutputFile final : public Object {
public:
    enum class Mode { Replace, Append };

    /// Makes the file and its folder when they are missing.
    OutputFile(std::string path, Mode mode);
    OutputFile(const OutputFile&) = delete;
    ~OutputFile() override;

    /// The length of the file at `path`; 0 when there is none.
    static std::int64_t LengthOf(const std::string& path);

    void Write(ByteView bytes);
    void Close();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::string m_Path;
    std::FILE* m_File = nullptr;
    std::size_t m_SinceWriteBack = 0;     ///< Bytes.
    std::optional<Job<void>> m_WriteBack; ///< A failed flush is kept for the Commit of the file.
};

} // namespace qx
