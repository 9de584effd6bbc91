/*
 * XORs a copy of some bytes with a repeating code, so the same call on the result restores the
 * input.
 */
#include "framework/utility/Encryption.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

namespace qx {

using Utility::Encryption;

// Null bytes give null before the code is even looked at. A positive `length` limits how many
// bytes change, while zero or less means all of them. For 5 bytes, a code of 2 and a length of 3,
// the first three meet code bytes 0, 1 and 0 and the last two stay as they are.
std::optional<Bytes> Encryption::GetXorBytes(std::optional<ByteView> bytes, std::optional<ByteView> code, int length) {
    QX_HOOK_STATIC(Encryption, GetXorBytes, bytes, code, length);
    if (!bytes)
        return std::nullopt;
    if (!code)
        throw FrameworkException(FixedText("Code is invalid."));
    if (code->empty())
        throw FrameworkException(FixedText("Code length is invalid."));

    Bytes copy = ToBytes(*bytes);
    const std::size_t count = length > 0 ? std::min<std::size_t>(length, copy.size()) : copy.size();
    for (std::size_t i = 0; i < count; ++i)
        copy[i] ^= (*code)[i % code->size()];
    return copy;
}

std::optional<Bytes> Encryption::GetQuickXorBytes(std::optional<ByteView> bytes, std::optional<ByteView> code) {
    QX_HOOK_STATIC(Encryption, GetQuickXorBytes, bytes, code);
    return GetXorBytes(bytes, code, QUICK_ENCRYPT_LENGTH);
}

QX_CLASS(Encryption, "qx.Utility.Encryption") {
    using Buffer = std::optional<ByteView>;
    c.Static("GetXorBytes", [](Buffer bytes, Buffer code) { return Encryption::GetXorBytes(bytes, code); });
    c.Static<&Encryption::GetXorBytes>("GetXorBytes");
    c.Static<&Encryption::GetQuickXorBytes>("GetQuickXorBytes");
}

} // namespace qx
