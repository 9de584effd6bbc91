#pragma once

#include <string>

namespace qx {

/// A random GUID in lower case, in groups of 8, 4, 4, 4 and 12 digits. The run's seed has no say in it. Any thread.
std::string NewGuid();

} // namespace qx
