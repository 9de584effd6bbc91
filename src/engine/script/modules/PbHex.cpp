#include "engine/script/modules/PbHex.h"

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"

#include <fmt/format.h>

#include <cctype>

namespace qx::pbhex {

std::string Encode(std::string_view bytes) {
    return fmt::format("{:02X}", fmt::join(AsBytes(bytes), " "));
}

std::string Decode(std::string_view text) {
    std::string bytes;
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (std::isspace(static_cast<unsigned char>(letter)))
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(letter)))
            throw FormatError("the hex text has '{}' at {}, which is no hex digit", letter, i + 1);
        const int value = letter <= '9' ? letter - '0' : (letter | 0x20) - 'a' + 10;
        if (digits++ % 2 == 0)
            bytes += static_cast<char>(value << 4);
        else
            bytes.back() = static_cast<char>(bytes.back() | value);
    }
    if (digits % 2 != 0)
        throw FormatError("the hex text has an odd number of digits ({})", digits);
    return bytes;
}

} // namespace qx::pbhex
