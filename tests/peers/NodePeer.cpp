/*
 * Starts a node script as a child process and builds URLs from the port it announces.
 */
#include "peers/NodePeer.h"

#include "support/Paths.h"

#include <fmt/core.h>

namespace qx::test {
namespace {

std::vector<std::string> Command(const std::string& script, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"node", RepositoryPath("tests/peers/" + script)});
    return arguments;
}

} // namespace

// The base class starts the process first, so the wait for its port can follow in the member's
// initialiser.
NodePeer::NodePeer(const std::string& script, const std::vector<std::string>& arguments)
    : Process(Command(script, arguments)), m_Port(std::stoi(WaitForLine("port "))) {}

std::string NodePeer::Url(std::string_view scheme) const {
    return fmt::format("{}://127.0.0.1:{}", scheme, m_Port);
}

} // namespace qx::test
