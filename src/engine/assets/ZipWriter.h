#pragma once

#include "engine/core/Bytes.h"

namespace qx {

struct ZipEntry {
    std::string name;
    ByteView content;
};

/// A zip file of the entries, deflated at `level` (1 to 9) or stored (0). Equal input gives equal bytes: every entry
/// carries the same date.
Bytes WriteZip(std::span<const ZipEntry> entries, int level = 6);

} // namespace qx
