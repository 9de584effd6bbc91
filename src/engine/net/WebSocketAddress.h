#pragma once

#include <string>

namespace qx {

/// The parts of a ws:// or wss:// address; http:// and https:// stand for the same.
struct WebSocketAddress {
    /// Throws an ArgumentError that names the address.
    static WebSocketAddress Parse(const std::string& url);

    bool isSecure = false;
    std::string authority; ///< As written: the host and, if given, the port.
    std::string host;      ///< Without the brackets of an IPv6 address.
    std::string port;
    std::string path;
    std::string query; ///< Without the question mark.
};

} // namespace qx
