/*
 * Computes CRC-32 checksums of byte arrays and files, and MD5 digests as hex text. Both checksum
 * overloads feed a local calculator and finish it once, so calls share nothing but Zero.
 */
#include "framework/utility/Verifier.h"

#include "engine/core/ByteText.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/utility/Crc32.h"

namespace qx {

using Utility::Verifier;

std::shared_ptr<ByteArray> Verifier::GetCrc32(const ByteArray* bytes) {
    QX_HOOK_STATIC(Verifier, GetCrc32, bytes);
    // Only null takes this way out; an empty array is hashed like any other.
    if (!bytes)
        return Zero;
    Crc32 calculator;
    calculator.HashCore(bytes->data, 0, static_cast<int>(bytes->data.size()));
    return std::make_shared<ByteArray>(calculator.HashFinal());
}

std::shared_ptr<ByteArray> Verifier::GetCrc32(const std::string& fileName) {
    QX_HOOK_STATIC(Verifier, GetCrc32, fileName);
    if (!Files::Exists(fileName))
        return Zero;
    Crc32 calculator;
    // The calculator carries its state from block to block, so the file need not be in memory
    // whole. HashFinal must wait for the last block.
    Files::ReadBlocks(fileName, [&](ByteView block) { calculator.HashCore(block, 0, static_cast<int>(block.size())); });
    return std::make_shared<ByteArray>(calculator.HashFinal());
}

std::string Verifier::GetMD5(std::optional<ByteView> bytes) {
    QX_HOOK_STATIC(Verifier, GetMD5, bytes);
    // Null has no substitute digest here, unlike the checksums. Sixteen bytes become 32
    // characters.
    return EncodeHex(Digest::Of(Digest::Kind::Md5, Required(bytes, "bytes")));
}

QX_CLASS(Verifier, "qx.Utility.Verifier") {
    c.Static("GetCrc32", [](ByteArray* bytes) { return Verifier::GetCrc32(bytes); });
    c.Static<Pick<const std::string&>(&Verifier::GetCrc32)>("GetCrc32");
    c.Static<&Verifier::GetMD5>("GetMD5");
}

} // namespace qx
