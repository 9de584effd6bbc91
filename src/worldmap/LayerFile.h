#pragma once

#include "engine/core/Bytes.h"
#include "worldmap/GridPoint.h"

#include <optional>

namespace qx {

/// A file of one byte a point, each 0 or an index from 1 into a list of names. It is read on first use and kept.
class LayerFile {
public:
    LayerFile(std::string path, int side) : m_Path(std::move(path)), m_Side(side) {}

    /// Empty for a 0. A missing or short file and a byte beyond the list are errors that name the file.
    std::string NameAt(GridPoint point, const std::vector<std::string>& names);

    /// Writes a layer's gzip copy, the same for the same bytes, and gives its length.
    static std::size_t WriteGzip(const std::string& path, ByteView bytes);

private:
    std::string m_Path;
    int m_Side;
    std::optional<Bytes> m_Bytes;
};

} // namespace qx
