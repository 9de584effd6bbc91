#pragma once

#include "support/Process.h"

namespace qx::test {

/// A server written for node, in tests/peers/. It listens on 127.0.0.1 and then writes "port N": see listen.js.
class NodePeer : public Process {
public:
    explicit NodePeer(const std::string& script, const std::vector<std::string>& arguments = {});

    int Port() const { return m_Port; }

    /// Such as "wss://127.0.0.1:4711", without a slash at the end.
    std::string Url(std::string_view scheme = "http") const;

private:
    int m_Port;
};

} // namespace qx::test
