/*
 * Starts a private nginx in a temporary folder on a port that the system picks, and reads its
 * request log back.
 */
#include "peers/Nginx.h"

#include "engine/core/Error.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace qx::test {
namespace {

// Doubled braces come out of the formatting as single ones. The three gaps take the http
// directives, the port and the server directives, in that order. The notice level is needed, since
// the constructor waits for a line of that level.
constexpr std::string_view CONFIGURATION = R"(
    daemon off;
    master_process off;
    error_log stderr notice;
    pid nginx.pid;
    events {{}}
    http {{
        log_format short '$request_method $request_uri $http_range $status';
        access_log requests.log short;
        client_body_temp_path temp;
        proxy_temp_path temp;
        fastcgi_temp_path temp;
        uwsgi_temp_path temp;
        scgi_temp_path temp;
        sendfile on;
        {}
        server {{
            listen 127.0.0.1:{};
            root www;
            {}
        }}
    }}
)";

} // namespace

Nginx::Nginx(const std::string& directives, const std::string& httpDirectives) {
    // Bound but not listening, this socket keeps a free port from others until nginx has taken it.
    const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), yes = 1;
    // Without this option on both sockets, nginx could not bind the port while the holder has it.
    setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The port is left at zero, which lets the system choose. getsockname then tells which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if (bind(holder, name, length) != 0 || getsockname(holder, name, &length) != 0)
        throw Error("cannot find a port for nginx: {}", std::generic_category().message(errno));
    const int port = ntohs(address.sin_port);
    m_Url = fmt::format("http://127.0.0.1:{}", port);

    m_Folder.Write("nginx.conf", fmt::format(CONFIGURATION, httpDirectives, port, directives));
    m_Process = std::make_unique<Process>(
        std::vector<std::string>{"/usr/sbin/nginx", "-p", m_Folder.Path(), "-c", "nginx.conf", "-e", "stderr"});
    m_Process->WaitForLine("nginx/"); // Its version, once it listens.
    close(holder);
}

std::string Nginx::Requests() const {
    return m_Folder.Read("requests.log");
}

} // namespace qx::test
