/*
 * Reads and writes layer files. NameAt loads the whole file on its first valid request and answers
 * later ones from memory, so a change on disk is not seen by the same object.
 */
#include "worldmap/LayerFile.h"

#include "engine/core/Files.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FileUtils.h"

namespace qx {

std::string LayerFile::NameAt(GridPoint point, const std::vector<std::string>& names) {
    QX_HOOK(LayerFile, NameAt, point, names);
    if (!point.IsWithin(m_Side))
        throw ArgumentError("cannot read ({}, {}) of '{}': that is outside the map", point.x, point.y, m_Path);
    if (!m_Bytes) {
        Bytes bytes = Files::Read(m_Path);
        // Checked before the bytes are kept, so a short file fails on every request. Extra bytes
        // at the end are accepted and ignored.
        if (std::ssize(bytes) < m_Side * m_Side)
            throw FormatError("'{}' is too short: it has {} of {} bytes", m_Path, bytes.size(), m_Side * m_Side);
        m_Bytes = std::move(bytes);
    }
    const std::size_t index = (*m_Bytes)[point.OffsetIn(m_Side)];
    // Numbers start at 1, so one equal to the size is still valid: with three names, 3 gives
    // names[2] and 4 is an error.
    if (index > names.size())
        throw FormatError("'{}' holds {} at ({}, {}), but there are only {} names", m_Path, index, point.x, point.y,
                          names.size());
    return index == 0 ? "" : names[index - 1];
}

std::size_t LayerFile::WriteGzip(const std::string& path, ByteView bytes) {
    QX_HOOK_STATIC(LayerFile, WriteGzip, path, bytes);
    std::optional<Bytes> gzip = FileUtils::BytesToGzip(bytes);
    if (!gzip)
        throw Error("cannot write '{}': the layer could not be compressed", path);
    // A gzip header can carry a time, which would make two exports of an unchanged layer differ.
    FileUtils::GZip::SetNoTime(*gzip);
    Files::Write(path, *gzip, Files::Flush::No);
    return gzip->size();
}

QX_CLASS(LayerFile, "qx.worldMap.LayerFile") {}

} // namespace qx
