#pragma once

#include "engine/core/Bytes.h"

#include <ctime>

namespace qx {

struct ZipEntry {
    std::string name;
    ByteView content;
    std::tm modified = {.tm_mday = 1, .tm_year = 80}; ///< Local time; by default the earliest that a zip file can hold.
};

/// A zip file of the entries, deflated at `level` (1 to 9) or stored (0). Equal input gives equal bytes.
Bytes WriteZip(std::span<const ZipEntry> entries, int level = 6);

} // namespace qx
