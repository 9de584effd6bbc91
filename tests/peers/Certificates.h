#pragma once

#include "support/TempFolder.h"

#include <vector>

namespace qx::test {

/// A fresh certificate authority. Through SSL_CERT_FILE, this process and those it starts from now on trust it.
class Certificates {
public:
    enum class Kind { Good, WrongHost, Expired, Untrusted };

    Certificates();

    /// Issues a certificate, a good one for 127.0.0.1 and localhost, and gives the options that make a NodePeer use it.
    std::vector<std::string> PeerOptions(Kind kind = Kind::Good);

private:
    TempFolder m_Folder;
    int m_Issued = 0;
};

} // namespace qx::test
