#pragma once

#include "engine/core/Bytes.h"

#include <optional>

namespace qx::Utility {

/// A repeating-key exclusive-or, which is its own inverse. It scrambles; it keeps no secret. Null gives null.
class Encryption {
public:
    static constexpr int QUICK_ENCRYPT_LENGTH = 100;

    /// A copy with the first `length` bytes scrambled; all of them when that is 0 or less.
    static std::optional<Bytes> GetXorBytes(std::optional<ByteView> bytes, std::optional<ByteView> code,
                                            int length = 0);
    static std::optional<Bytes> GetQuickXorBytes(std::optional<ByteView> bytes, std::optional<ByteView> code);
};

} // namespace qx::Utility
