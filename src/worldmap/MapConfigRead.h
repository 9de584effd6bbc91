#pragma once

#include <optional>
#include <string>

namespace qx {

/// Converts the world map's older form, one Lua file with a string for each layer, into layer files.
class MapConfigRead {
public:
    /// Reads the old file, or logs that it is missing.
    MapConfigRead();

    /// Writes nothing when there was no old file, or when a string holds a character that it must not.
    void ExportBin() const;

    /// One character a cell or grid. The lake string holds the hills too; only the first three are converted.
    std::string terrainStr, lakeStr, baffleStr, fTreeStr, bTreeStr, decalStr, objectStr;

private:
    std::optional<std::string> cfgStr;
};

} // namespace qx
