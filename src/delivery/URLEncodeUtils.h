#pragma once

#include <string>
#include <string_view>

namespace qx {

class TextEncoding;

/// Percent-encoding, with upper-case digits.
class URLEncodeUtils {
public:
    /// The unreserved characters of RFC 3986, which stay as they are.
    static constexpr std::string_view URLAllowChars =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~";

    static std::string Encode(std::string_view value);
    static std::string Encode(std::string_view value, const TextEncoding& encoding);

    /// Keeps the slashes.
    static std::string EncodePathOfURL(std::string_view path);

    /// Encodes only what a request's target cannot carry, so escapes and a query pass through.
    static std::string EncodeIllegal(std::string_view target);

    /// A plus sign becomes a space. A malformed escape stays as it is.
    static std::string Decode(std::string_view valueEncode);
};

} // namespace qx
