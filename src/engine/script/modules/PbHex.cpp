#include "engine/script/modules/PbHex.h"

#include "engine/core/Bytes.h"

#include <fmt/format.h>

#include <cctype>

namespace qx::pbhex {

std::string Encode(std::string_view bytes) {
    return fmt::format("{:02X}", fmt::join(AsBytes(bytes), " "));
}

std::string Decode(std::string_view text) {
    std::string bytes;
    int high = -1;
    for (const char letter : text) {
        if (!std::isxdigit(static_cast<unsigned char>(letter)))
            continue;
        const int value = letter <= '9' ? letter - '0' : (letter | 0x20) - 'a' + 10;
        if (high < 0) {
            high = value;
        } else {
            bytes += static_cast<char>(high << 4 | value);
            high = -1;
        }
    }
    return bytes;
}

} // namespace qx::pbhex
