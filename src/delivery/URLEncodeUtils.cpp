#include "delivery/URLEncodeUtils.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "engine/script/TextEncoding.h"

#include <charconv>

namespace qx {
namespace {

std::string Escape(std::string_view bytes, std::string_view alsoAllowed = {}) {
    std::string escaped;
    for (const char byte : bytes) {
        if (URLEncodeUtils::URLAllowChars.find(byte) != std::string_view::npos ||
            alsoAllowed.find(byte) != std::string_view::npos)
            escaped += byte;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

} // namespace

std::string URLEncodeUtils::Encode(std::string_view value) {
    QX_HOOK_STATIC(URLEncodeUtils, Encode, value);
    return Escape(value);
}

std::string URLEncodeUtils::Encode(std::string_view value, const TextEncoding& encoding) {
    QX_HOOK_STATIC(URLEncodeUtils, Encode, value, encoding);
    return Escape(AsText(encoding.GetBytes(value)));
}

std::string URLEncodeUtils::EncodePathOfURL(std::string_view path) {
    QX_HOOK_STATIC(URLEncodeUtils, EncodePathOfURL, path);
    return Escape(path, "/");
}

std::string URLEncodeUtils::EncodeIllegal(std::string_view target) {
    QX_HOOK_STATIC(URLEncodeUtils, EncodeIllegal, target);
    return Escape(target, "%/?:@!$&'()*+,;=");
}

std::string URLEncodeUtils::Decode(std::string_view valueEncode) {
    QX_HOOK_STATIC(URLEncodeUtils, Decode, valueEncode);
    std::string decoded;
    for (std::string_view rest = valueEncode; !rest.empty();) {
        std::uint8_t byte = 0;
        const bool isEscape = rest.size() >= 3 && rest[0] == '%' &&
                              std::from_chars(rest.data() + 1, rest.data() + 3, byte, 16).ptr == rest.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : rest[0] == '+' ? ' ' : rest[0];
        rest.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

QX_CLASS(URLEncodeUtils, "qx.URLEncodeUtils") {}

} // namespace qx
