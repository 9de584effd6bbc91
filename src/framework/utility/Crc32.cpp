/*
 * Computes a CRC-32 piece by piece in one register. The constructor and Initialize set it to the
 * seed, each HashCore call folds in more bytes, and HashFinal gives its complement without
 * changing it.
 */
#include "framework/utility/Crc32.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <zlib.h>

namespace qx {

using Utility::Crc32;

Crc32::Crc32(std::uint32_t polynomial, std::uint32_t seed)
    : m_Seed(seed), m_Table(InitializeTable(polynomial)), m_Hash(seed) {}

void Crc32::Initialize() {
    QX_HOOK(Crc32, Initialize);
    m_Hash = m_Seed;
}

void Crc32::HashCore(ByteView array, int ibStart, int cbSize) {
    QX_HOOK(Crc32, HashCore, array, ibStart, cbSize);
    if (ibStart < 0 || cbSize < 0 || cbSize > std::ssize(array) - ibStart)
        throw ArgumentError("an array of {} bytes has no {} from the position {}", array.size(), cbSize, ibStart);
    m_Hash = CalculateHash(m_Table.get(), m_Hash, array.subspan(ibStart, cbSize));
}

// With the default polynomial and seed, the ASCII text "123456789" gives CB F4 39 26.
Bytes Crc32::HashFinal() const {
    QX_HOOK(Crc32, HashFinal);
    return UInt32ToBigEndianBytes(~m_Hash);
}

std::shared_ptr<const Crc32::Table> Crc32::InitializeTable(std::uint32_t polynomial) {
    QX_HOOK_STATIC(Crc32, InitializeTable, polynomial);
    if (polynomial == DEFAULT_POLYNOMIAL)
        return nullptr;
    // Each entry is its index after eight steps of the division, so that CalculateHash can take a
    // whole byte at once. Index 128 is shifted down to 1 in seven steps, and the eighth makes it
    // the polynomial itself.
    const auto table = std::make_shared<Table>();
    for (std::uint32_t index = 0; std::uint32_t & entry : *table) {
        entry = index++;
        for (int bit = 0; bit < 8; ++bit)
            entry = entry & 1 ? entry >> 1 ^ polynomial : entry >> 1;
    }
    return table;
}

std::uint32_t Crc32::CalculateHash(const Table* table, std::uint32_t seed, ByteView bytes) {
    QX_HOOK_STATIC(Crc32, CalculateHash, table, seed, bytes);
    // Empty input skips zlib, which answers a null pointer with its start value and would lose the
    // register; the loop below then leaves the seed as it is.
    if (!table && !bytes.empty()) // zlib takes and gives the register's complement.
        return ~static_cast<std::uint32_t>(crc32_z(~seed, bytes.data(), bytes.size()));
    for (const std::uint8_t byte : bytes)
        seed = seed >> 8 ^ (*table)[(seed ^ byte) & 0xFF];
    return seed;
}

Bytes Crc32::UInt32ToBigEndianBytes(std::uint32_t x) {
    QX_HOOK_STATIC(Crc32, UInt32ToBigEndianBytes, x);
    const auto byte = [x](int shift) { return static_cast<std::uint8_t>(x >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

QX_CLASS(Crc32, "qx.Utility.Crc32") {}

} // namespace qx
