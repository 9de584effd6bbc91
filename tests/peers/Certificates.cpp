/*
 * Builds a throwaway certificate authority with the openssl command and issues peer certificates
 * from it, good or broken in one chosen way. The constructor must have made the root key and
 * certificate before PeerOptions can sign with them.
 */
#include "peers/Certificates.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "support/Process.h"

namespace qx::test {
namespace {

constexpr std::string_view NEW_KEY = "-newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes";

// Arguments are split at spaces, so none may contain one. The folder's path is added after the
// split, and running inside it lets the commands use bare file names.
void OpenSsl(const TempFolder& folder, const std::string& arguments) {
    std::vector<std::string> command = Split(arguments, ' ');
    command.insert(command.begin(), {"env", "-C", folder.Path(), "openssl"});
    if (const Process::Result result = Process::Run(command); result.status != 0)
        throw Error("openssl {} failed:\n{}", arguments, result.output);
}

} // namespace

Certificates::Certificates() {
    OpenSsl(m_Folder, fmt::format("req -x509 {} -subj /CN=root -keyout root.key -out root.pem", NEW_KEY));
    // The 1 replaces an earlier value, so the newest authority is the one in force.
    setenv("SSL_CERT_FILE", m_Folder.Path("root.pem").c_str(), 1);
}

std::vector<std::string> Certificates::PeerOptions(Kind kind) {
    const std::string name = std::to_string(++m_Issued);
    const char* hosts = kind == Kind::WrongHost ? "DNS:other.test" : "IP:127.0.0.1,DNS:localhost";
    const std::string signer = kind == Kind::Untrusted ? "-key " + name + ".key" : "-CA root.pem -CAkey root.key";
    OpenSsl(m_Folder, fmt::format("req {0} -subj /CN=peer -addext subjectAltName={1} -keyout {2}.key -out {2}.csr",
                                  NEW_KEY, hosts, name));
    // Signing a request drops its extensions unless told to copy them, and the host names would be
    // lost. A lifetime of -1 days ends before it begins.
    OpenSsl(m_Folder, fmt::format("x509 -req -in {0}.csr -copy_extensions copy {1} -days {2} -out {0}.pem", name,
                                  signer, kind == Kind::Expired ? -1 : 1));
    return {"--cert", m_Folder.Path(name + ".pem"), "--key", m_Folder.Path(name + ".key")};
}

} // namespace qx::test
