/*
 * Lets libcurl split the address, then accepts only the four web schemes with a host and fills in
 * the port that the scheme implies.
 */
#include "engine/net/WebSocketAddress.h"

#include "engine/core/Error.h"

#include "engine/net/CurlCalls.h"

#include <memory>

namespace qx {

WebSocketAddress WebSocketAddress::Parse(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    const auto part = [&](CURLUPart which) {
        // A part that the address lacks leaves this null and becomes an empty string.
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        const std::unique_ptr<char, decltype(curl_free)> owner(text, curl_free);
        return std::string(text ? text : "");
    };

    // c_str() would end at an embedded NUL and hide the rest from the parser. The flag admits ws
    // and wss even where libcurl itself cannot speak them.
    const bool isWellFormed = url.find('\0') == std::string::npos &&
                              curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == 0;
    const std::string scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST), port = part(CURLUPART_PORT);
    const bool isSecure = scheme == "wss" || scheme == "https";
    if (!isWellFormed || host.empty() || !(isSecure || scheme == "ws" || scheme == "http"))
        throw ArgumentError("cannot connect to '{}': it is not an address like wss://host:port/path", url);

    const char* defaultPort = isSecure ? "443" : "80";
    return {.isSecure = isSecure,
            .authority = port.empty() ? host : host + ":" + port,
            .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
            .port = port.empty() ? defaultPort : port,
            .path = part(CURLUPART_PATH),
            .query = part(CURLUPART_QUERY)};
}

} // namespace qx
