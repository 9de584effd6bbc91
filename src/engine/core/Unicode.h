#pragma once

#include "engine/core/Bytes.h"

#include <optional>

namespace qx {

/// Conversions between the forms of Unicode text. None fails: what is malformed becomes U+FFFD.
class Unicode {
public:
    static bool IsValidUtf8(std::string_view text);
    /// The offset of the first byte that is no part of valid UTF-8; nothing when all is valid.
    static std::optional<std::size_t> FindInvalidUtf8(std::string_view text);
    static std::string DecodeUtf8(ByteView bytes);
    static std::string DecodeUtf16(ByteView bytes, bool bigEndian = false);

    /// Follows a leading byte-order mark (UTF-8, UTF-16 or UTF-32) and drops it; UTF-8 without one.
    static std::string DecodeMarked(ByteView bytes);

    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view units);
};

} // namespace qx
