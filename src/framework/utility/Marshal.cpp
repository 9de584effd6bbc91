/*
 * Keeps one static byte buffer that the templates in the header borrow for each conversion. A call
 * first checks its size or range, then takes the buffer from Zeroed, which grows it if need be and
 * clears the part in use, and the template copies the record through it. A pointer into the buffer
 * holds only until the next call that grows, frees or clears it.
 */
#include "framework/utility/Marshal.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

namespace qx {

using Utility::Marshal;

void Marshal::MallocCachedHGlobalSize(int size) {
    QX_HOOK_STATIC(Marshal, MallocCachedHGlobalSize, size);
    // Rounds up in 64 bits, so a size near the int limit cannot overflow before the check: 1 gives
    // 2048, 2048 stays, 2049 gives 4096.
    const std::int64_t rounded = (std::int64_t{size} + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE;
    if (size < 0 || !std::in_range<int>(rounded))
        throw FrameworkException(FixedText("Malloc size is invalid."));
    if (CachedHGlobalSize() >= size)
        return;
    FreeCachedHGlobal();
    s_CachedHGlobal = Bytes(static_cast<std::size_t>(rounded));
}

void Marshal::FreeCachedHGlobal() {
    QX_HOOK_STATIC(Marshal, FreeCachedHGlobal);
    s_CachedHGlobal = Bytes();
}

std::uint8_t* Marshal::Zeroed(int structureSize, int recordSize) {
    // The templates copy a whole sizeof(T) even when the explicit size is smaller, so the buffer
    // must hold the larger.
    const int size = std::max(structureSize, recordSize);
    MallocCachedHGlobalSize(size);
    // A hot fix can replace the call above; without this test the fill could run past the end.
    if (CachedHGlobalSize() < size)
        throw Error("cannot marshal {} bytes: a hot fix kept the buffer from growing", size);
    std::fill_n(s_CachedHGlobal.begin(), size, 0);
    return s_CachedHGlobal.data();
}

void Marshal::CheckSize(int structureSize) {
    if (structureSize < 0)
        throw FrameworkException(FixedText("Structure size is Invalid"));
}

void Marshal::CheckRange(int structureSize, const ByteArray* bytes, int startIndex, const char* tooShort) {
    if (structureSize < 0)
        throw FrameworkException(FixedText("Structure size is invalid."));
    if (!bytes)
        throw FrameworkException(FixedText("Byte buffer is invalid."));
    if (startIndex < 0)
        throw FrameworkException(FixedText("Start index is invalid."));
    if (std::ssize(bytes->data) - startIndex < structureSize)
        throw FrameworkException(tooShort);
}

QX_CLASS(Marshal, "qx.Utility.Marshal") {
    c.Static<&Marshal::MallocCachedHGlobalSize>("MallocCachedHGlobalSize");
    c.Static<&Marshal::FreeCachedHGlobal>("FreeCachedHGlobal");
}

} // namespace qx
