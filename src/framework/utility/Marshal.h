#pragma once

#include "engine/core/FixedText.h"
#include "engine/script/ByteArray.h"

#include <algorithm>
#include <cstring>

namespace qx::Utility {

/// Plain-data records to bytes and back, in their native layout, through one shared buffer that only grows. Padding,
/// and whatever an explicit size adds to the record or leaves out of it, is zero. Main thread only.
class Marshal {
public:
    static constexpr int BLOCK_SIZE = 2048;

    static void* CachedHGlobalPtr() { return s_CachedHGlobal.empty() ? nullptr : s_CachedHGlobal.data(); }
    static int CachedHGlobalSize() { return static_cast<int>(s_CachedHGlobal.size()); }

    /// Makes the buffer hold at least `size` bytes, in whole blocks.
    static void MallocCachedHGlobalSize(int size);
    static void FreeCachedHGlobal();

    template <class T>
    static Bytes StructureToBytes(const T& structure, int structureSize = sizeof(T)) {
        CheckSize(structureSize);
        return ToBytes(Lay(structure, structureSize));
    }

    template <class T>
    static void StructureToBytes(const T& structure, ByteArray* bytes, int startIndex = 0) {
        StructureToBytes(structure, sizeof(T), bytes, startIndex);
    }

    template <class T>
    static void StructureToBytes(const T& structure, int structureSize, ByteArray* bytes, int startIndex = 0) {
        CheckRange(structureSize, bytes, startIndex, FixedText("Byte buffer is not enough."));
        std::copy_n(Lay(structure, structureSize).begin(), structureSize, bytes->data.begin() + startIndex);
    }

    template <class T>
    static T BytesToStructure(const ByteArray* bytes, int startIndex = 0) {
        return BytesToStructure<T>(sizeof(T), bytes, startIndex);
    }

    template <class T>
    requires std::is_trivially_copyable_v<T>
    static T BytesToStructure(int structureSize, const ByteArray* bytes, int startIndex = 0) {
        CheckRange(structureSize, bytes, startIndex, FixedText("Byte buffer length is not enough."));
        std::uint8_t* buffer = Zeroed(structureSize, sizeof(T));
        std::copy_n(bytes->data.begin() + startIndex, structureSize, buffer);
        T structure;
        std::memcpy(&structure, buffer, sizeof(T));
        return structure;
    }

private:
    template <class T>
    requires std::is_trivially_copyable_v<T>
    static ByteView Lay(T structure, int structureSize) {
#if __has_builtin(__builtin_clear_padding)
        __builtin_clear_padding(&structure);
#endif
        std::uint8_t* buffer = Zeroed(structureSize, sizeof(T));
        std::memcpy(buffer, &structure, sizeof(T));
        return {buffer, static_cast<std::size_t>(structureSize)};
    }

    /// The buffer, cleared for the larger of the two sizes.
    static std::uint8_t* Zeroed(int structureSize, int recordSize);

    static void CheckSize(int structureSize);
    static void CheckRange(int structureSize, const ByteArray* bytes, int startIndex, const char* tooShort);

    static inline Bytes s_CachedHGlobal;
};

} // namespace qx::Utility
