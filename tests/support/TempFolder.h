#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx::test {

/// A fresh folder that goes, with all in it, when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    /// The full path of something in it; of the folder itself without an argument.
    std::string Path(const std::string& relative = {}) const;

    /// Makes the folders on the way.
    void Write(const std::string& relative, std::string_view content) const;
    std::string Read(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    void Remove(const std::string& relative) const;

    /// What a folder holds, sorted; nothing when it is missing.
    std::vector<std::string> Names(const std::string& relative) const;

private:
    std::string m_Path;
};

} // namespace qx::test
