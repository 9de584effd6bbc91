#include "engine/core/Guid.h"

#include "engine/core/ByteText.h"
#include "engine/core/Error.h"

#include <openssl/rand.h>

namespace qx {

std::string NewGuid() {
    std::uint8_t bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw Error("cannot make a GUID: the system gives no random bytes");
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // Version 4.
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // The variant of RFC 4122.

    std::string guid = EncodeHex(bytes);
    for (const std::size_t position : {8, 13, 18, 23})
        guid.insert(position, 1, '-');
    return guid;
}

} // namespace qx
