#include "engine/core/ByteText.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace qx {

std::string EncodeHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string EncodeBase64(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL lets padding stand anywhere, and decodes it as zero bytes.
    const std::size_t end =
        digits.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    const std::string padding = digits.substr(std::min(end, digits.size()));
    if (digits.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "=="))
        throw FormatError("the text is not valid Base64");

    Bytes bytes(digits.size() / 4 * 3);
    if (!digits.empty())
        EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace qx
