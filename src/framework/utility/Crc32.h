#pragma once

#include "engine/core/Bytes.h"

#include <array>
#include <memory>

namespace qx::Utility {

/// A reflected CRC-32 of any polynomial; by default that of zip and PNG.
class Crc32 {
public:
    static constexpr std::uint32_t DEFAULT_POLYNOMIAL = 0xEDB88320;
    static constexpr std::uint32_t DEFAULT_SEED = 0xFFFFFFFF;

    explicit Crc32(std::uint32_t polynomial = DEFAULT_POLYNOMIAL, std::uint32_t seed = DEFAULT_SEED);

    /// Begins the next computation.
    void Initialize();

    /// Folds `cbSize` bytes from `ibStart` on into the register.
    void HashCore(ByteView array, int ibStart, int cbSize);

    /// Four bytes, the most significant first.
    Bytes HashFinal() const;

private:
    using Table = std::array<std::uint32_t, 256>;

    /// Null for the default polynomial, whose one shared table is zlib's.
    static std::shared_ptr<const Table> InitializeTable(std::uint32_t polynomial);
    static std::uint32_t CalculateHash(const Table* table, std::uint32_t seed, ByteView bytes);
    static Bytes UInt32ToBigEndianBytes(std::uint32_t x);

    std::uint32_t m_Seed;
    std::shared_ptr<const Table> m_Table;
    std::uint32_t m_Hash;
};

} // namespace qx::Utility
