#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx::Utility {

/// Paths with forward slashes. Null gives null. Any thread.
class Path {
public:
    using String = std::optional<std::string>;

    static String GetStandardPath(const String& path);

    /// An absolute part replaces all before it, an empty one adds nothing.
    static String GetCombinePath(const std::vector<String>& path);

    /// As a "file:///" address, unless it is an address already.
    static String GetRemotePath(const String& path);

    /// Removes every folder of the tree that leads to no file, and says whether the root went too. A link is a file.
    static bool RemoveEmptyDirectory(const std::string& directoryName);
};

} // namespace qx::Utility
