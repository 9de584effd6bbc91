/*
 * Makes a uniquely named folder, resolves relative paths below it and removes it at the end.
 */
#include "support/TempFolder.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <filesystem>

namespace qx::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : m_Path(fs::temp_directory_path() / "qx-test-XXXXXX") {
    // mkdtemp replaces the six X in m_Path itself.
    if (!mkdtemp(m_Path.data()))
        throw Error("cannot create '{}'", m_Path);
}

TempFolder::~TempFolder() {
    // A throw from a destructor would end the program, so a failed removal passes silently.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

std::string TempFolder::Path(const std::string& relative) const {
    return relative.empty() ? m_Path : m_Path + "/" + relative;
}

void TempFolder::Write(const std::string& relative, std::string_view content) const {
    Files::Write(Path(relative), AsBytes(content), Files::Flush::No);
}

std::string TempFolder::Read(const std::string& relative) const {
    return std::string(AsText(Files::Read(Path(relative))));
}

bool TempFolder::Exists(const std::string& relative) const {
    return fs::exists(Path(relative));
}

void TempFolder::Remove(const std::string& relative) const {
    // Takes a file or a whole tree; a missing one is no error.
    fs::remove_all(Path(relative));
}

std::vector<std::string> TempFolder::Names(const std::string& relative) const {
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code, a missing folder gives an empty range instead of a throw. Directories
    // come in no set order, hence the sort.
    for (const auto& entry : fs::directory_iterator(Path(relative), missing))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

} // namespace qx::test
