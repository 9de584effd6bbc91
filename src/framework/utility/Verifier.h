#pragma once

#include "engine/script/ByteArray.h"

#include <optional>

namespace qx::Utility {

/// Checksums and digests. Any thread.
class Verifier {
public:
    /// Four zeroes, the checksum of null and of a missing file. Every caller shares it, so leave results unchanged.
    static inline const auto Zero = std::make_shared<ByteArray>(Bytes(4));

    /// Four bytes, the most significant first. A file is read in blocks.
    static std::shared_ptr<ByteArray> GetCrc32(const ByteArray* bytes);
    static std::shared_ptr<ByteArray> GetCrc32(const std::string& fileName);

    /// In lower case.
    static std::string GetMD5(std::optional<ByteView> bytes);
};

} // namespace qx::Utility
