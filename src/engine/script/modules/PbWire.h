#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

/// The primitives of the protocol-buffer wire format, shared by pb's encoder and decoder, its buffers and slices, and
/// the helpers of generated code. Numbers on the wire are little-endian.
namespace qx::pbwire {

enum WireType : std::uint32_t { VARINT = 0, FIXED64 = 1, LENGTH = 2, GROUP_START = 3, GROUP_END = 4, FIXED32 = 5 };

constexpr int MAX_VARINT_SIZE = 10;

constexpr std::uint32_t Tag(std::uint32_t number, WireType type) {
    return number << 3 | type;
}

/// 1 to 10 bytes.
constexpr int VarintSize(std::uint64_t value) {
    return value == 0 ? 1 : (std::bit_width(value) + 6) / 7;
}

inline void AppendVarint(std::string& out, std::uint64_t value) {
    char bytes[MAX_VARINT_SIZE];
    int size = 0;
    for (; value >= 0x80; value >>= 7)
        bytes[size++] = static_cast<char>(value | 0x80);
    bytes[size++] = static_cast<char>(value);
    out.append(bytes, size);
}

/// Writes the varint at `p`, which has room for VarintSize(value) bytes; gives the position after it.
inline char* WriteVarint(char* p, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7)
        *p++ = static_cast<char>(value | 0x80);
    *p++ = static_cast<char>(value);
    return p;
}

/// Reads the varint at `p`; gives the position after it, or null when it runs to `end` or past ten bytes.
inline const char* ReadVarint(const char* p, const char* end, std::uint64_t& value) {
    value = 0;
    for (int shift = 0; p != end && shift < 7 * MAX_VARINT_SIZE; shift += 7) {
        const auto byte = static_cast<std::uint8_t>(*p++);
        value |= std::uint64_t(byte & 0x7F) << shift;
        if (byte < 0x80)
            return p;
    }
    return nullptr;
}

/// Reads the key of a field, a varint of which only the low 32 bits count, as every reader of the wire format keeps
/// them; gives the position after it, or null as ReadVarint does.
inline const char* ReadKey(const char* p, const char* end, std::uint32_t& key) {
    std::uint64_t value = 0;
    p = ReadVarint(p, end, value);
    key = static_cast<std::uint32_t>(value);
    return p;
}

constexpr std::uint32_t ZigZag32(std::int32_t n) {
    return (static_cast<std::uint32_t>(n) << 1) ^ static_cast<std::uint32_t>(n >> 31);
}
constexpr std::uint64_t ZigZag64(std::int64_t n) {
    return (static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63);
}
constexpr std::int32_t UnZigZag32(std::uint32_t n) {
    return static_cast<std::int32_t>((n >> 1) ^ (~(n & 1) + 1));
}
constexpr std::int64_t UnZigZag64(std::uint64_t n) {
    return static_cast<std::int64_t>((n >> 1) ^ (~(n & 1) + 1));
}

template <class Word>
void AppendFixed(std::string& out, Word value) {
    static_assert(std::endian::native == std::endian::little, "the wire's byte order");
    char bytes[sizeof(Word)];
    std::memcpy(bytes, &value, sizeof(Word));
    out.append(bytes, sizeof(Word));
}

/// From `sizeof(Word)` bytes at `p`, which the caller has checked are there.
template <class Word>
Word LoadFixed(const char* p) {
    Word value;
    std::memcpy(&value, p, sizeof(Word));
    return value;
}

} // namespace qx::pbwire
