#pragma once

#include <string>

namespace qx::test {

/// A path below the repository's root.
std::string RepositoryPath(const std::string& path);

/// One of the built programs, such as "qx-player".
std::string ProgramPath(const std::string& name);

} // namespace qx::test
