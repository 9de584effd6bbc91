/*
 * Converts 32-bit numbers to and from bytes, lowest byte first, by shifts alone, so the machine's
 * own byte order does not matter.
 */
#pragma once

#include "engine/core/Bytes.h"

namespace qx {

/// From the first four bytes.
inline std::uint32_t ReadLittleEndian32(ByteView bytes) {
    // The caller must give at least four bytes. The last is widened to unsigned first, as 0x80 <<
    // 24 does not fit an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

// 513 is appended as 1, 2, 0, 0.
inline void AppendLittleEndian32(Bytes& bytes, std::uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

} // namespace qx
