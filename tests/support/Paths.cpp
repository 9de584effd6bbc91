/*
 * Prefixes paths with folder macros, which must be string literals to join "/".
 */
#include "support/Paths.h"

namespace qx::test {

std::string RepositoryPath(const std::string& path) {
    return QX_REPOSITORY "/" + path;
}

std::string ProgramPath(const std::string& name) {
    return QX_PROGRAMS "/" + name;
}

} // namespace qx::test
